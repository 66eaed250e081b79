#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "battle/render/units/unit_visual_components.h"
#include "client/battle_hud/hud_root.h"
#include "client/diary/diary_hud_widgets.h"
#include "client/diary/diary_notifications.h"
#include "client/diary/diary_screen.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/match_flow/location_exit_confirm_notification.h"
#include "client/match_flow/location_transitions.h"
#include "core/ids/id_of_name.h"
#include "core/store/store.h"
#include "model/global_map/selection_state.h"
#include "model/locations/location_progress_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/animator.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/query.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/quests/quest_registry.h"
#include "services/quests/quest_service.h"
#include "state/inventory/currency_state.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Core::IdOf;
using Rules::NotificationType;
using Rules::ScreenType;
using Testing::Player::Tap;

// A player home in Lantern Camp at the end of the tutorial, who follows the lantern folk's diary.
struct RaidQuestRoad : MapRoad {};

// The lantern folk's diary, followed after the tutorial by its tab and button, leads from its first stage into the
// Ember Crypt: once the stage's rewards are taken, its next quest sends the player down into the raid and is the one
// tracked; the map opens on the crypt and selects it, and entering the raid from its panel completes the quest and
// gives the next.
TEST_F(RaidQuestRoad, TheFolksDiaryLeadsFromItsFirstStageIntoTheRaid) {
    StartInTheKeep();
    GoFromTheKeepToTheCamp();
    Store()->Dispatch(State::TutorialCompletedEvent{});
    PutAwayTheWindows(600);
    // The market opened on the map, as the tutorial has a player do, reveals the raid; then home again.
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    OpenThePanelOf("greywatch_market");
    ASSERT_TRUE(StateOf("ember_crypt").IsEnabled) << "the town's road does not reveal the raid";
    Tap(InPanel("View/Panel/Close"));
    StepFrames(3);
    OpenThePanelOf("lantern_camp");
    EnterFromThePanel("lantern_camp");
    // Back from the market, the smith has his word, which the back key closes, and the day's reward comes after.
    StepUntil([] { return Screen() == ScreenType::NpcDialogue; }, 300);
    for (int press = 0; press < 4 && Screen() != ScreenType::None; ++press) {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(3);
    }
    PutAwayTheWindows(600);
    ASSERT_NO_FATAL_FAILURE(FollowTheDiary("Folk", "lantern_folk_diary"));
    StepUntil([] { return HasQuest("folk_skeletons"); }, 300);
    ASSERT_TRUE(HasQuest("folk_skeletons")) << "the folk's diary gives no first quest";

    // The first stage's skeletons felled, its chain is done; its rewards taken in the diary open the next stage.
    Services::AddFullQuestProgress(*Find<Services::IQuestService>(), IdOf<Core::QuestId>("folk_skeletons"),
                                   *Find<Rules::QuestRegistry>(), *Store()->Get<State::QuestsState>());
    StepUntil([] { return Active() == NotificationType::DiaryQuestChainCompleted; }, 600);
    StepUntil([] { return Active() == NotificationType::None; }, 900);
    EXPECT_FALSE(HasQuest("folk_crypt_visit")) << "the next stage came before its rewards were taken";
    Tap(Part<Client::Diary::DiariesHudButtonRootUIComponent>("View/Button"));
    StepUntil([] { return Screen() == ScreenType::Diary; }, 60);
    StepSeconds(0.5);
    Tap(Part<Client::Diary::DiaryRootUIComponent>("Screen/Side/Stage/Buttons/CollectAll"));
    StepUntil([] { return Active() == NotificationType::DiaryStageCompletedNew; }, 300);
    ASSERT_EQ(Active(), NotificationType::DiaryStageCompletedNew) << "taking the stage's rewards completes nothing";
    StepSeconds(1.5);
    Tap(Part<Client::Diary::DiaryStageCompletedNotificationRootUIComponent>("View/Dialog/Close"));
    TapThroughTheReceivedItems();
    StepUntil([] { return HasQuest("folk_crypt_visit"); }, 300);
    ASSERT_TRUE(HasQuest("folk_crypt_visit")) << "the second stage does not lead into the raid";
    EXPECT_TRUE(Testing::Player::FindText("Go down into the Ember Crypt"))
        << "the diary does not show the raid's quest";
    LookAtBothSizes("raid_quest_diary");
    for (int press = 0; press < 4 && Screen() != ScreenType::None; ++press) {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(3);
    }
    EXPECT_EQ(TrackedQuest(), IdOf<Core::QuestId>("folk_crypt_visit")) << "the raid's quest is not the tracked one";

    // Out of the camp the map opens on the crypt, where the tracked quest leads, not on the camp, and selects it.
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    EXPECT_EQ(Store()->Get<Model::GlobalMapSelectionState>()->SelectedNodeId,
              IdOf<Core::GlobalMapNodeId>("ember_crypt"))
        << "the map does not select the tracked quest's node";
    EXPECT_NEAR(MapTarget().x, NodePosition("ember_crypt").x, 0.01f) << "the map does not open on the crypt";
    EXPECT_NEAR(MapTarget().z, NodePosition("ember_crypt").z, 0.01f) << "the map does not open on the crypt";
    LookAtBothSizes("raid_quest_map");
    OpenThePanelOf("ember_crypt");
    EnterFromThePanel("ember_crypt");
    ASSERT_EQ(Scenes::Active().Name(), "ember_crypt");
    StepUntil([] { return !HasQuest("folk_crypt_visit") || HasQuest("folk_deep"); }, 300);
    EXPECT_TRUE(HasQuest("folk_deep")) << "entering the raid did not complete its quest";
}

// A warden out of the keep alone, for the Ember Crypt and its depths in local play.
struct CryptDepthsRoad : MapRoad {
    static Ref<Battle::InteractionTargetState> Target() { return Store()->Get<Battle::InteractionTargetState>(); }

    static bool IsTheWayDownTargeted() {
        if (!Target() || !Target()->HasTarget || !Target()->TargetGroup) {
            return false;
        }
        const SceneObject& target = Target()->TargetGroup->Owner();
        return target.GetComponentInParents<Client::MatchFlow::LocationTransitionControllerBase>(true) ||
               target.GetComponentInChildren<Client::MatchFlow::LocationTransitionControllerBase>(true);
    }

    static bool IsTheStageWon() {
        const Ref<Model::LocationProgressState> progress = Store()->Get<Model::LocationProgressState>();
        return progress && progress->Progress.OpponentsTotal > 0 &&
               progress->Progress.OpponentsKilled >= progress->Progress.OpponentsTotal;
    }

    static void TapTheInteractButton() {
        const auto interact = Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>();
        ASSERT_TRUE(interact) << "there is no interact button";
        Tap(*interact->Owner().FindChild("View/Press"));
    }

    // The lever among the nave's tombs opens the ossuary, whose cultist the stage counts too.
    static void PullTheLever() {
        ASSERT_TRUE(WalkTo({1, 0, -7.5f})) << "the player did not get to the lever";
        const auto isTheLeverTargeted = [] {
            return Target() && Target()->HasTarget &&
                   Target()->InteractionId == IdOf<Core::InteractionId>("pull_lever");
        };
        StepUntil(isTheLeverTargeted, 300);
        ASSERT_TRUE(isTheLeverTargeted()) << "the lever is not offered";
        TapTheInteractButton();
        StepUntil([&] { return !isTheLeverTargeted(); }, 300);
        StepSeconds(1);
    }

    // Each felled foe of the location lies as its fall left it: its figure at the last pose of one of the death
    // clips, not upright nor standing in the clip's first frame.
    static void ExpectEveryFelledFoeLying(std::string_view when) {
        static const std::array<Animation::NameId, 4> falls{"DeadBackward", "DeadForward", "DeadSpinning",
                                                            "DeadDowned"};
        int felled = 0;
        for (const Ecs::Entity foe :
             Ecs::Query<Ecs::With<Battle::UnitTag, Battle::DeadTag>, Ecs::Without<Battle::Player>>(World())
                 .Entities()) {
            const auto* visual = World().Find<Battle::UnitVisualReference>(foe);
            const auto* shown = visual ? World().Find<Battle::UnitRendererController>(visual->Value) : nullptr;
            if (!shown || !shown->Animator) {
                continue;
            }
            ++felled;
            Animation::Animator& animator = *shown->Animator;
            const Animation::StateInfo life = animator.CurrentState(animator.FindLayer("Life"));
            const Vector3 at = World().Get<Ecs::LocalTransform>(foe).Position;
            EXPECT_TRUE(std::ranges::find(falls, life.Name) != falls.end())
                << "a foe felled at " << at.x << ", " << at.z << " is not in a fall " << when;
            EXPECT_GE(life.NormalizedTime, 1)
                << "a foe felled at " << at.x << ", " << at.z << " has not ended its fall " << when;
            const Handle<SceneObject> root = animator.Owner().FindChild("Model/Root");
            ASSERT_TRUE(root);
            const Vector3 up = root->GetTransform().Up();
            EXPECT_LT(up.y, 0.3f) << "a foe felled at " << at.x << ", " << at.z << " stands upright " << when
                                  << " (its body's up " << up.x << ", " << up.y << ", " << up.z << ")";
        }
        EXPECT_GT(felled, 0) << "no felled foe is shown " << when;
    }

    // Where the name and bar over a unit are drawn now; empty while they are hidden.
    static Rect DrawnWidget(Ecs::Entity unit) {
        const auto* widget = World().Find<Battle::UnitUIReference>(unit);
        const auto* footprint = widget ? World().Find<Battle::UnitWidgetFootprint>(widget->Entity) : nullptr;
        return footprint && !footprint->IsCrowdedOut() ? Battle::ShownBoxOnScreen(*footprint) : Rect{};
    }

    // The fox set down `by` the player for one frame; none when no fox has come.
    static std::optional<Ecs::Entity> SetTheFoxDown(const Vector3& by) {
        for (const Ecs::Entity fox : Ecs::Query<Ecs::With<Core::AllyId>>(World()).Entities()) {
            const auto* agent = World().Find<Battle::NavMeshAgentReference>(fox);
            if (agent && !agent->Entity.IsNull()) {
                Battle::NavMeshAgentExtensions::SetPosition(World(), *agent, PlayerPosition() + by, {});
                Battle::NavMeshAgentExtensions::Stop(World(), *agent);
                StepFrames(1);
                return fox;
            }
        }
        StepFrames(1);
        return std::nullopt;
    }

    // The fox held at the player's feet, `by` the player, until its name and bar rest: nearer the camera, its name and
    // bar stand as low as the player's head.
    static std::optional<Ecs::Entity> HoldTheFoxAtThePlayersFeet(const Vector3& by) {
        std::optional<Ecs::Entity> held;
        for (int frame = 0; frame < 60; ++frame) {
            held = SetTheFoxDown(by);
        }
        return held;
    }

    // The fox held all round the warden, before and behind, to each side and at the feet, at both widths: its name and
    // bar show, and lie on neither the warden's figure nor the warden's own bar and name.
    static void ExpectTheFoxClearOfTheWarden() {
        static const std::array<Vector3, 8> around{
            Vector3(0, 0, -0.6f), Vector3(0.5f, 0, -1), Vector3(-0.5f, 0, -0.4f), Vector3(0, 0, -1.4f),
            Vector3(0.8f, 0, 0),  Vector3(-0.8f, 0, 0), Vector3(0.3f, 0, 0.6f),   Vector3(-0.3f, 0, 1.2f)};
        const auto described = [](const Rect& box) {
            return fmt::format("{0:.1f}, {1:.1f}, {2:.1f} x {3:.1f}", box.X, box.Y, box.Width, box.Height);
        };
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            for (const Vector3& by : around) {
                const std::optional<Ecs::Entity> fox = HoldTheFoxAtThePlayersFeet(by);
                ASSERT_TRUE(fox) << "no fox came";
                const Rect drawn = DrawnWidget(*fox);
                const std::string at =
                    fmt::format("at {0}x1080, the fox {1} m across and {2} m back of the warden", width, by.x, by.z);
                ASSERT_FALSE(drawn.IsEmpty()) << "the fox's name and bar do not show " << at;
                const Rect figure = Battle::ShownOwnUnitFigureBox();
                ASSERT_FALSE(figure.IsEmpty()) << at;
                EXPECT_FALSE(drawn.Overlaps(figure)) << "the fox's name and bar " << described(drawn)
                                                     << " lie on the warden " << described(figure) << " " << at;
                const Rect own = Battle::ShownOwnUnitWidgetBox();
                EXPECT_FALSE(drawn.Overlaps(own)) << "the fox's name and bar " << described(drawn)
                                                  << " lie on the warden's own " << described(own) << " " << at;
            }
        }
    }

    // A new player past the tutorial, home for the day's reward and on into the crypt, until the fox has come.
    void GoIntoTheCryptWithTheFox() {
        StartInTheKeep();
        CompleteTheTutorial();
        ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
        ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
        ASSERT_NO_FATAL_FAILURE(GoTo(IdOf<Core::LocationId>("ember_crypt"), "ember_crypt"));
        StepUntil([] { return !Ecs::Query<Ecs::With<Core::AllyId>>(World()).Entities().empty(); }, 900);
    }

    // Every foe of the stage falls, those that come later too.
    static void FellTheStagesFoes() {
        for (int frame = 0; frame < 1200 && !IsTheStageWon(); ++frame) {
            for (const Ecs::Entity foe : LivingEnemies(World())) {
                World().Write<Battle::HealthChangeRequestElement>(foe).Add(
                    {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage});
            }
            StepFrames(5);
        }
        const Ref<Model::LocationProgressState> progress = Store()->Get<Model::LocationProgressState>();
        ASSERT_TRUE(IsTheStageWon()) << "the foes of " << Scenes::Active().Name()
                                     << " did not all fall: " << (progress ? progress->Progress.OpponentsKilled : -1)
                                     << " of " << (progress ? progress->Progress.OpponentsTotal : -1);
        StepSeconds(1);
    }
};

// Alone with the fox, the warden pays the crypt's way in, wins its stage, goes down the way at the end of its nave
// into the depths, and wins them too. Leaving by the minimap with their chest still closed asks first, and the question
// shows the raid's final rewards that would stay behind, the two that the raid's panel on the map promises; the map
// comes after.
TEST_F(CryptDepthsRoad, AWardenGoesDownIntoTheDepthsAloneAndIsAskedBeforeLeavingTheirChestClosed) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    OpenThePanelOf("greywatch_market");
    ASSERT_TRUE(StateOf("ember_crypt").IsEnabled) << "the town's road does not reveal the raid";
    Tap(InPanel("View/Panel/Close"));
    StepFrames(3);
    // The fee, where the keep's drops did not come to it.
    if (const int gold = Owned("gold"); gold < 80) {
        Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = IdOf<Core::ItemId>("gold"), .Delta = 80 - gold});
    }
    OpenThePanelOf("ember_crypt");
    EnterFromThePanel("ember_crypt");

    // The fox that runs about the warden never hides the warden, nor the warden's bar, under its name and bar.
    StepUntil([] { return !Ecs::Query<Ecs::With<Core::AllyId>>(World()).Entities().empty(); }, 900);
    ExpectTheFoxClearOfTheWarden();
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    LookAtBothSizes("crypt_depths_alone_the_fox_before_the_warden");

    ASSERT_NO_FATAL_FAILURE(PullTheLever());
    ASSERT_NO_FATAL_FAILURE(FellTheStagesFoes());
    StepSeconds(2);
    ExpectEveryFelledFoeLying("once the stage is won");
    EXPECT_FALSE(Store()->Get<Model::LocationProgressState>()->IsTransitionLocked) << "the way down stays shut";
    for (const Vector3& point : {Vector3{-1, 0, -4}, Vector3{-1, 0, 4}, Vector3{-1, 0, 9}, Vector3{0, 0, 13.5f}}) {
        ASSERT_TRUE(WalkTo(point)) << "the player did not get to " << point.x << ", " << point.z << " from "
                                   << PlayerPosition().x << ", " << PlayerPosition().z;
    }
    ExpectEveryFelledFoeLying("once the warden has walked the nave");
    LookAtBothSizes("crypt_depths_alone_the_felled_lie_by_the_way_down");
    StepUntil(IsTheWayDownTargeted, 300);
    ASSERT_TRUE(IsTheWayDownTargeted()) << "the way down is not offered at " << PlayerPosition().x << ", "
                                        << PlayerPosition().z;
    const Handle<Battle::BattleGroup> crypt = CurrentBattle();
    ASSERT_NO_FATAL_FAILURE(TapTheInteractButton());
    StepUntil([&] { return !crypt && CurrentBattle() && Scenes::Active().Name() == "ember_crypt_depths"; }, 6000);
    ASSERT_EQ(Scenes::Active().Name(), "ember_crypt_depths");
    WaitForTheLocation();
    ArriveInTheLocation();
    StepSeconds(2);
    LookAtBothSizes("crypt_depths_alone_arrival");

    ASSERT_NO_FATAL_FAILURE(FellTheStagesFoes());
    StepSeconds(2);
    ExpectEveryFelledFoeLying("once the depths are won");
    StepUntil([] { return bool(Find<Battle::SelfFinalContainer>()); }, 600);
    ASSERT_TRUE(Find<Battle::SelfFinalContainer>()) << "the depths' chest did not come";
    const Handle<Battle::BattleGroup> depths = CurrentBattle();
    Tap(*depths->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild("Root/Minimap"));
    StepFrames(10);
    ASSERT_TRUE(Testing::Player::FindText("The chest is still closed")) << "leaving the closed chest is not asked";
    const auto confirm = Scenes::FindComponent<Client::MatchFlow::LocationExitConfirmNotificationRootUIComponent>();
    ASSERT_TRUE(confirm);
    const Handle<SceneObject> rewards = confirm->Owner().FindChild("View/Panel/Rewards");
    ASSERT_TRUE(rewards);
    int shown = 0;
    for (const Ref<SceneObject>& reward : rewards->Children()) {
        shown += reward->IsActiveInHierarchy() ? 1 : 0;
    }
    EXPECT_TRUE(rewards->IsActiveInHierarchy()) << "the question shows no final rewards of the raid";
    EXPECT_EQ(shown, 2) << "the question does not show the raid's two final rewards";
    EXPECT_TRUE(Testing::Player::FindText("Relics of the crypt"));
    EXPECT_TRUE(Testing::Player::FindText("The circle's armoury"));
    LookAtBothSizes("crypt_depths_alone_leave_with_the_chest_closed");
    Testing::Player::TapText("Leave");
    StepFrames(10);
    ASSERT_TRUE(Testing::Player::FindText("Where to?")) << "the window of where to go is not shown";
    Testing::Player::TapText("World map");
    StepUntil([&] { return !depths; }, 6000);
    WaitForTheMap();
    LookAtBothSizes("crypt_depths_alone_back_on_the_map");
}

// The fox beside the warden, a metre or two to either side, and a metre in front at the warden's feet, at both widths:
// its name and bar, which would rise over the warden's bar some 100 px over the fox, stand by the fox, over or under
// it, clearly nearer it than the warden, and still lie on neither the warden's figure nor the warden's bar.
TEST_F(CryptDepthsRoad, TheFoxsNameAndBarStandByTheFoxBesideTheWarden) {
    ASSERT_NO_FATAL_FAILURE(GoIntoTheCryptWithTheFox());
    const auto described = [](const Rect& box) {
        return fmt::format("{0:.0f}..{1:.0f} across, {2:.0f}..{3:.0f} up", box.X, box.X + box.Width, box.Y,
                           box.Y + box.Height);
    };
    const auto apart = [](const Rect& one, const Rect& other) {
        const float across = std::max({0.0f, other.X - (one.X + one.Width), one.X - (other.X + other.Width)});
        const float up = std::max({0.0f, other.Y - (one.Y + one.Height), one.Y - (other.Y + other.Height)});
        return std::max(across, up);
    };
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        for (const Vector3& by :
             {Vector3(-2, 0, 0), Vector3(-1, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(0, 0, -1)}) {
            const std::optional<Ecs::Entity> fox = HoldTheFoxAtThePlayersFeet(by);
            ASSERT_TRUE(fox) << "no fox came";
            const std::string at =
                fmt::format("at {0}x1080, the fox {1} m across and {2} m back of the warden", width, by.x, by.z);
            const auto* visual = World().Find<Battle::UnitVisualReference>(*fox);
            const auto* shown = visual ? World().Find<Battle::UnitRendererController>(visual->Value) : nullptr;
            ASSERT_TRUE(shown && shown->Animator) << "the fox has no figure " << at;
            const Rect body = DrawnOnTheScreen(shown->Animator->Owner(), TypeId<Render::Renderer>());
            const Rect drawn = DrawnWidget(*fox);
            const Rect warden = Battle::ShownOwnUnitFigureBox();
            ASSERT_FALSE(body.IsEmpty() || drawn.IsEmpty() || warden.IsEmpty()) << at;
            const std::string boxes = fmt::format("the fox's name and bar {0}, the fox {1}, the warden {2} {3}",
                                                  described(drawn), described(body), described(warden), at);
            const float middle = body.X + body.Width / 2;
            EXPECT_TRUE(drawn.X <= middle && middle <= drawn.X + drawn.Width) << "not over the fox: " << boxes;
            EXPECT_LE(apart(drawn, body), drawn.Height / 2) << "away from the fox: " << boxes;
            EXPECT_LT(apart(drawn, body), apart(drawn, warden)) << "nearer the warden than the fox: " << boxes;
            EXPECT_FALSE(drawn.Overlaps(warden)) << "on the warden: " << boxes;
            EXPECT_FALSE(drawn.Overlaps(Battle::ShownOwnUnitWidgetBox())) << "on the warden's bar: " << boxes;
        }
    }
    LookAtBothSizes("crypt_depths_the_fox_beside_the_warden");
}

// The fox run past the warden, a little before and behind, from three metres to one side to three metres to the
// other, at both widths: its name and bar, eased from one side of the warden to the other, lie on the warden in no
// frame.
TEST_F(CryptDepthsRoad, TheFoxsNameAndBarNeverCrossTheWardenAsTheFoxRunsPast) {
    ASSERT_NO_FATAL_FAILURE(GoIntoTheCryptWithTheFox());
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        for (const float back : {-1.0f, -0.5f, 1.0f}) {
            int onTheWarden = 0;
            for (int step = 0; step <= 120; ++step) {
                const std::optional<Ecs::Entity> fox = SetTheFoxDown({-3 + 0.05f * static_cast<float>(step), 0, back});
                ASSERT_TRUE(fox) << "no fox came";
                const Rect drawn = DrawnWidget(*fox);
                onTheWarden += !drawn.IsEmpty() && drawn.Overlaps(Battle::ShownOwnUnitFigureBox()) ? 1 : 0;
            }
            EXPECT_EQ(onTheWarden, 0) << "frames in which the fox's name and bar lay on the warden, at " << width
                                      << "x1080 with the fox " << back << " m back";
        }
    }
}

} // namespace
} // namespace Orvane::App
