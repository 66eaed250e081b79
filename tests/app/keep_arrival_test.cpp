// Each test of this file is a CTest entry of its own
#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/core/life/health_change.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/battle_hud/hud_root.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/minimap/minimap_hints.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/start/content_start_activators.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/load_operations_state.h"
#include "platform/base/clock.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/ecs/local_transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "ui/layout/see_through_over_target.h"

// A new player arrives in the keep: the load is covered, and once it has ended the HUD names the location for its
// few seconds, where the player sees it and clear of the player's own bar and the tutorial's sign over its head.
namespace Orvane::App {
namespace {

struct KeepArrival : MapRoad {
    static Handle<SceneObject> NamePlate() {
        const Handle<Client::Minimap::MinimapLocationPreviewUIComponent> preview =
            CurrentBattle()
                ? CurrentBattle()->Owner().GetComponentInChildren<Client::Minimap::MinimapLocationPreviewUIComponent>()
                : nullptr;
        return preview ? preview->Owner().FindChild("Shown") : nullptr;
    }

    static bool IsNameShown() {
        const Handle<SceneObject> shown = NamePlate();
        return shown && shown->IsActiveInHierarchy();
    }

    // The bar over the player's own unit, where the screen shows it.
    static Rect PlayersBar() {
        const Relay::NetworkObjectId self = Store()->Get<Model::PlayerInGameState>()->Id;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Battle::UnitInGameRootUIComponent>())) {
            if (found.As<Battle::UnitInGameRootUIComponent>()->GetId() == self) {
                return Battle::ShownBoxOnScreen(*found->Owner().GetComponent<Battle::UnitWidgetFootprint>());
            }
        }
        return {};
    }

    // The tutorial's sign over the player's head: the mark stands from 3.2 to 4.3 m up, some 0.3 m across.
    static Rect PlayersSign() {
        const Vector3 at = PlayerPosition();
        const Handle<Render::Camera> camera = Render::Camera::Main();
        const Vector3 low = camera->WorldToScreen(at + Vector3{-0.3f, 3.2f, 0});
        const Vector3 high = camera->WorldToScreen(at + Vector3{0.3f, 4.3f, 0});
        return Rect::FromCorners({std::min(low.x, high.x), std::min(low.y, high.y)},
                                 {std::max(low.x, high.x), std::max(low.y, high.y)});
    }

    // The name lies clear of the player's bar and of the sign over the player's head, on a screen of each shape.
    static void ExpectTheNameClearOfThePlayer() {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            const Rect name = Canvas::ShownBoxOnScreen(std::array{NamePlate()});
            const Rect bar = PlayersBar();
            ASSERT_FALSE(name.IsEmpty()) << "the location's name is not shown at " << width;
            ASSERT_FALSE(bar.IsEmpty()) << "the player's bar is not shown at " << width;
            EXPECT_FALSE(name.Overlaps(bar)) << "the location's name lies on the player's bar at " << width;
            EXPECT_FALSE(name.Overlaps(PlayersSign()))
                << "the location's name lies on the sign over the player at " << width;
        }
        Render::Screen::SetSize(1920, 1080);
    }

    static bool IsCovered() {
        const auto loads = Store()->Get<Model::LoadOperationsState>();
        return !loads || !loads->IsGameLogicLoaded || ShownOnTheStaticCanvas("LoadingScreen/Root") ||
               ShownOnTheStaticCanvas("StageTransition/Root");
    }
};

// The name's seconds are counted from the end of the load: not one of them passes under the stage transition.
TEST_F(KeepArrival, TheLocationsNameIsShownForItsSecondsOnceTheLoadHasEnded) {
    Start();
    StepUntilFirstScene();
    WaitForTheLoadingScreen();
    ChooseTheClass("Preview1");
    Testing::Player::Tap(
        Client::StaticUIActivator::CanvasInstance()->FindChild("NameChange/View/Panel/Buttons/Confirm"));
    std::optional<double> uncovered;
    std::optional<double> hidden;
    for (int frame = 0; frame < 900 && !hidden; ++frame) {
        StepFrame();
        const bool isShown = IsNameShown();
        if (IsCovered()) {
            EXPECT_FALSE(isShown) << "the location's name is counted down under the cover of the load";
            continue;
        }
        if (!uncovered) {
            uncovered = Clock::PreciseTime();
            EXPECT_TRUE(isShown) << "the location's name is not shown as the load ends";
            // Once the camera has come to the player.
            StepSeconds(1);
            ExpectTheNameClearOfThePlayer();
        } else if (!isShown) {
            hidden = Clock::PreciseTime();
        }
    }
    ASSERT_TRUE(uncovered) << "the load never ended";
    ASSERT_TRUE(hidden) << "the location's name stays";
    EXPECT_NEAR(*hidden - *uncovered, 3.0, 0.1) << "the name is not shown for its three seconds";
}

} // namespace
} // namespace Orvane::App

namespace Orvane::App {
namespace {

struct KeepTarget : MapRoad {
    // The card of the quest that the HUD shows: the tutorial's, the only one while it runs.
    static Handle<SceneObject> QuestCard() {
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<UI::SeeThroughOverTarget>())) {
            if (found->Owner().IsActiveInHierarchy() &&
                found->Owner().Path().find("/QuestTracking/") != std::string::npos) {
                return &found->Owner();
            }
        }
        return {};
    }

    static Vector2 OnScreen(const Vector3& point) {
        const Vector3 screen = Render::Camera::Main()->WorldToScreen(point);
        return {screen.x, screen.y};
    }

    static void PlacePlayer(const Vector3& at) {
        PutThePlayerAt(at);
        StepSeconds(1);
    }
};

// A skeleton that the player's bow picks out while it stands under the tutorial quest's card at the left of the HUD:
// the card turns see-through, so that the ring round the skeleton's feet shows, and comes back whole once nothing that
// the player aims at is under it.
TEST_F(KeepTarget, TheQuestsCardSeesThroughWhileThePlayersTargetStandsUnderIt) {
    ASSERT_NO_FATAL_FAILURE(EnterTheKeepAs("Preview2"));
    const std::vector<Ecs::Entity> skeletons = Units("skeleton");
    ASSERT_EQ(skeletons.size(), 2u);
    // The one further west stays; the other, which would be nearer, is laid low.
    const auto west = std::ranges::min_element(
        skeletons, {}, [](Ecs::Entity unit) { return World().Get<Ecs::LocalTransform>(unit).Position.x; });
    const Ecs::Entity skeleton = *west;
    for (const Ecs::Entity other : skeletons) {
        if (other != skeleton) {
            World().Write<Battle::HealthChangeRequestElement>(other).Add(
                {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        }
    }
    StepUntil([] { return bool(QuestCard()); }, 600);
    const Handle<SceneObject> card = QuestCard();
    ASSERT_TRUE(card) << "the tutorial quest's card is not shown";
    const Handle<UI::SeeThroughOverTarget> seeThrough = card->GetComponent<UI::SeeThroughOverTarget>();
    ASSERT_TRUE(seeThrough);
    const Rect cardBox = Canvas::ShownBoxOnScreen(std::array{card});
    // East of the skeleton, as far as puts its feet under the right part of the card.
    const Vector3 feet = World().Get<Ecs::LocalTransform>(skeleton).Position;
    const Vector2 wanted{cardBox.Max().x - 80, cardBox.Center().y};
    float east = 6;
    for (int attempt = 0; attempt < 4; ++attempt) {
        PlacePlayer(feet + Vector3{east, 0, 0});
        const Vector2 seen = OnScreen(World().Get<Ecs::LocalTransform>(skeleton).Position);
        const Vector2 player = OnScreen(PlayerPosition());
        const float perMetre = (player.x - seen.x) / east;
        east += (seen.x - wanted.x) / perMetre;
    }
    ASSERT_TRUE(cardBox.Contains(OnScreen(World().Get<Ecs::LocalTransform>(skeleton).Position)))
        << "the skeleton was not brought under the card";

    const Handle<Client::ItemWidgets::ActiveWeaponUIComponent> attack =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::ActiveWeaponUIComponent>();
    ASSERT_TRUE(attack);
    Testing::Player::Press(*attack);
    StepUntil(
        [] { return Store()->Get<Battle::PlayerAttackTargetState>()->AttackTargetId != Relay::NetworkObjectId{}; },
        120);
    StepSeconds(0.3);
    Testing::Player::Release();
    EXPECT_LT(seeThrough->Alpha(), 0.5f) << "the card hides the ring of the skeleton that the bow aims at";
    LookAtBothSizes("keep_target_under_the_card");

    // Gone far to the east, the skeleton follows out from under the card.
    PlacePlayer(feet + Vector3{east + 8, 0, 0});
    StepSeconds(1);
    if (!cardBox.Contains(OnScreen(World().Get<Ecs::LocalTransform>(skeleton).Position))) {
        EXPECT_EQ(seeThrough->Alpha(), 1.0f) << "the card stays see-through with nothing aimed at under it";
    }
}

// The tutorial's quest sends the player to the keep's skeletons. The one of the courtyard's east, standing under the
// quest's card at 1920 while the player is still on the way to it and aims at nothing, turns the card see-through as
// every target of the tracked quest does, such as the lever that it sends the player to later.
TEST_F(KeepTarget, TheQuestsCardSeesThroughOverTheTrackedQuestsTargetOnTheWayToIt) {
    ASSERT_NO_FATAL_FAILURE(EnterTheKeepAs("Preview1"));
    Render::Screen::SetSize(1920, 1080);
    StepUntil([] { return bool(QuestCard()); }, 600);
    const Handle<SceneObject> card = QuestCard();
    ASSERT_TRUE(card) << "the tutorial quest's card is not shown";
    const Handle<UI::SeeThroughOverTarget> seeThrough = card->GetComponent<UI::SeeThroughOverTarget>();
    ASSERT_TRUE(seeThrough);
    // The southernmost target of the tracked quest, the courtyard's eastern skeleton: east of it the courtyard runs on
    // out of the reach of every other foe.
    const auto provider = Scenes::FindComponent<Client::Quests::QuestTargetValidationProvider>();
    ASSERT_TRUE(provider);
    StepUntil([&] { return !provider->ValidQuestTargets().empty(); }, 120);
    Handle<Model::IQuestTarget> target;
    for (const Handle<Model::IQuestTarget>& valid : provider->ValidQuestTargets()) {
        if (valid && valid->IsTargetExists() && (!target || valid->Position().z < target->Position().z)) {
            target = valid;
        }
    }
    ASSERT_TRUE(target) << "the tutorial's quest sends the player nowhere";
    const Rect cardBox = Canvas::ShownBoxOnScreen(std::array{card});
    // East of it, as far as puts it under the left part of the card, out of the player's reach.
    const Vector2 wanted{cardBox.Min().x + 30, cardBox.Center().y};
    float east = 10;
    for (int attempt = 0; attempt < 4; ++attempt) {
        PlacePlayer(target->Position() + Vector3{east, 0, 0});
        const Vector2 seen = OnScreen(target->Position());
        const Vector2 player = OnScreen(PlayerPosition());
        const float perMetre = (player.x - seen.x) / east;
        east += (seen.x - wanted.x) / perMetre;
    }
    ASSERT_TRUE(cardBox.Contains(OnScreen(target->Position()))) << "the quest's target was not brought under the card";
    ASSERT_EQ(Store()->Get<Battle::PlayerAttackTargetState>()->AttackTargetId, Relay::NetworkObjectId{})
        << "the player aims at something";
    EXPECT_LT(seeThrough->Alpha(), 0.5f) << "the card hides the target that the quest sends the player to";
    LookAtBothSizes("keep_quest_target_under_the_card");
}

// The lever that opens the crypt is no target of the tutorial's quests, which ask for the keep's foes, and yet the way
// to them and to the golem beyond goes through it: while it can still be pulled, the card turns see-through over it
// on the way there too, at either width.
TEST_F(KeepTarget, TheQuestsCardSeesThroughOverTheLeverOnTheWayToIt) {
    ASSERT_NO_FATAL_FAILURE(EnterTheKeepAs("Preview1"));
    constexpr Vector3 Lever{-4, 0, -7};
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepUntil([] { return bool(QuestCard()); }, 600);
        const Handle<SceneObject> card = QuestCard();
        ASSERT_TRUE(card) << "the tutorial quest's card is not shown";
        const Handle<UI::SeeThroughOverTarget> seeThrough = card->GetComponent<UI::SeeThroughOverTarget>();
        ASSERT_TRUE(seeThrough);
        const Rect cardBox = Canvas::ShownBoxOnScreen(std::array{card});
        const Vector2 wanted{cardBox.Min().x + 40, cardBox.Center().y};
        float east = 10;
        for (int attempt = 0; attempt < 4; ++attempt) {
            PlacePlayer(Lever + Vector3{east, 0, 0});
            const Vector2 seen = OnScreen(Lever);
            const Vector2 player = OnScreen(PlayerPosition());
            const float perMetre = (player.x - seen.x) / east;
            east += (seen.x - wanted.x) / perMetre;
        }
        ASSERT_TRUE(cardBox.Contains(OnScreen(Lever))) << "the lever was not brought under the card at " << width;
        ASSERT_GT(east, 4.0f) << "the player stands at the lever";
        EXPECT_LT(seeThrough->Alpha(), 0.5f) << "the card hides the lever at " << width;
        Testing::Picture::Take(fmt::format("keep_lever_under_the_card_{0}", width));
    }
}

// A new player who comes at the keep's eastern skeleton from the south-west has it under the quick slots (C and V at
// 1920, Z at 2400) as the tutorial's step asks to strike it: the slots turn see-through over it, at either width.
TEST_F(KeepTarget, TheQuickSlotsSeeThroughOverTheSkeletonThatTheStepAsksToStrike) {
    ASSERT_NO_FATAL_FAILURE(EnterTheKeepAs("Preview2"));
    const std::vector<Ecs::Entity> skeletons = Units("skeleton");
    ASSERT_EQ(skeletons.size(), 2u);
    const auto east = std::ranges::max_element(
        skeletons, {}, [](Ecs::Entity unit) { return World().Get<Ecs::LocalTransform>(unit).Position.x; });
    const Ecs::Entity skeleton = *east;
    for (const Ecs::Entity other : skeletons) {
        if (other != skeleton) {
            World().Write<Battle::HealthChangeRequestElement>(other).Add(
                {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        }
    }
    StepUntil([] { return bool(QuestCard()); }, 600);
    const Handle<SceneObject> slots =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
            "Root/QuickSlots");
    ASSERT_TRUE(slots);
    const Handle<UI::SeeThroughOverTarget> seeThrough = slots->GetComponent<UI::SeeThroughOverTarget>();
    ASSERT_TRUE(seeThrough) << "the quick slots stay whole over the player's target";
    const Vector3 feet = World().Get<Ecs::LocalTransform>(skeleton).Position;
    for (const auto& [width, slot] : {std::pair{1920, "Slot3"}, std::pair{2400, "Slot1"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect box = Canvas::ShownBoxOnScreen(std::array{slots->FindChild(slot)});
        // South-west of the skeleton, as far as puts its feet under the slot where the newcomer met it.
        Vector3 away{6, 0, 2};
        for (int attempt = 0; attempt < 4; ++attempt) {
            PlacePlayer(feet - away);
            const Vector2 seen = OnScreen(World().Get<Ecs::LocalTransform>(skeleton).Position);
            const Vector2 player = OnScreen(PlayerPosition());
            const Vector2 perMetre = (seen - player) / Vector2{away.x, away.z};
            away.x += (box.Center().x - seen.x) / perMetre.x;
            away.z += (box.Center().y - seen.y) / perMetre.y;
        }
        ASSERT_TRUE(box.Contains(OnScreen(World().Get<Ecs::LocalTransform>(skeleton).Position)))
            << "the skeleton was not brought under " << slot << " at " << width;
        for (int frame = 0; frame < 300 && !Testing::Player::FindText(FirstStepInstruction); ++frame) {
            StepFrame();
        }
        ASSERT_TRUE(Testing::Player::FindText(FirstStepInstruction)) << "the step to strike is not shown at " << width;
        EXPECT_LT(seeThrough->Alpha(), 0.5f) << "the quick slots hide the skeleton to strike at " << width;
        Testing::Picture::Take(fmt::format("keep_skeleton_under_the_quick_slots_{0}", width));
    }
}

// The player's status panel, its class button and experience bar, the target's panel, the round buttons at the top
// right, the corner of the connection and the quick slots lie over the world as the quest's card does: each turns
// see-through while a target stands under it.
TEST_F(KeepTarget, ThePanelsOverTheWorldSeeThroughOverATarget) {
    ASSERT_NO_FATAL_FAILURE(EnterTheKeepAs("Preview2"));
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    for (const std::string_view path :
         {"Root/Status", "Root/ClassButton", "Root/Experience", "Root/TargetPanel", "Root/Corner", "Root/Buttons/PvP",
          "Root/Buttons/BattlePass", "Root/Buttons/Shop", "Root/Buttons/Diary", "Root/Buttons/Preset",
          "Root/Buttons/Signal", "Root/Buttons/SideMenu", "Root/QuickSlots"}) {
        const Handle<SceneObject> panel = hud->Owner().FindChild(path);
        ASSERT_TRUE(panel) << path;
        const Handle<UI::SeeThroughOverTarget> seeThrough = panel->GetComponent<UI::SeeThroughOverTarget>();
        ASSERT_TRUE(seeThrough) << path << " stays whole over a target";
        // The PvP toggle and the signal show only in some battles.
        if (!panel->IsActiveInHierarchy()) {
            continue;
        }
        const Rect box = Canvas::ShownBoxOnScreen(std::array{panel});
        const Vector2 under[] = {box.Center()};
        UI::SeeThroughOverTarget::Follow(under, 1);
        EXPECT_LT(seeThrough->Alpha(), 0.5f) << path;
    }
}

// A new player who walks up to the lever while the step still asks to strike a skeleton: the interact button shows
// beside the attack button after the step's box was placed, and the box moves off it, at either width.
TEST_F(KeepTarget, TheStrikeStepsBoxKeepsOffTheInteractButtonThatShowsUnderIt) {
    ASSERT_NO_FATAL_FAILURE(EnterTheKeepAs("Preview1"));
    const std::vector<Ecs::Entity> skeletons = Units("skeleton");
    ASSERT_FALSE(skeletons.empty());
    const Handle<SceneObject> press =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
            "Root/Interaction/View/Press");
    ASSERT_TRUE(press);
    // Short of the lever, with a skeleton in reach: the step is shown and the interact button is not.
    constexpr Vector3 ShortOfTheLever{-4, 0, -2};
    PlacePlayer(ShortOfTheLever);
    World().Write<Ecs::LocalTransform>(skeletons.front()).Position = ShortOfTheLever + Vector3{1.5f, 0, 0.5f};
    StepUntil([] { return bool(Testing::Player::FindText(FirstStepInstruction)); }, 600);
    ASSERT_TRUE(Testing::Player::FindText(FirstStepInstruction)) << "the step to strike is not shown";
    StepSeconds(3);
    ASSERT_FALSE(press->IsActiveInHierarchy()) << "the lever is offered short of it";
    // Up to the lever, the skeleton following.
    constexpr Vector3 AtTheLever{-4, 0, -5.4f};
    PlacePlayer(AtTheLever);
    World().Write<Ecs::LocalTransform>(skeletons.front()).Position = AtTheLever + Vector3{1.5f, 0, 0.5f};
    StepUntil([&] { return press->IsActiveInHierarchy() && Testing::Player::FindText(FirstStepInstruction); }, 300);
    ASSERT_TRUE(press->IsActiveInHierarchy()) << "the lever is not offered";
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(1);
        const Handle<Canvas::Text> text = Testing::Player::FindText(FirstStepInstruction);
        ASSERT_TRUE(text && text->Owner().Parent()) << "the step to strike is not shown at " << width;
        const Rect box = Canvas::ShownBoxOnScreen(std::array{text->Owner().Parent()});
        const Rect button = Canvas::ShownBoxOnScreen(std::array{press});
        ASSERT_FALSE(button.IsEmpty()) << "the interact button is not shown at " << width;
        EXPECT_FALSE(box.Overlaps(button))
            << "the step's box covers the interact button at " << width << ": the box at " << box.X << "," << box.Y
            << " to " << box.Max().x << "," << box.Max().y << ", the button at " << button.X << "," << button.Y
            << " to " << button.Max().x << "," << button.Max().y;
        ExpectTheStepsBoxOffTheControls(fmt::format("{0} at the lever", width));
        Testing::Picture::Take(fmt::format("keep_strike_step_at_the_lever_{0}", width));
    }
    Render::Screen::SetSize(1920, 1080);
}

} // namespace
} // namespace Orvane::App
