#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/team_signals/team_signal_states.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/battle_hud/battle_screens_fixture.h"
#include "client/battle_hud/hud_root.h"
#include "client/minimap/minimap_icons_ui.h"
#include "client/quests/module.h"
#include "client/quests/quest_targets.h"
#include "model/battle/player_input_events.h"
#include "model/battle/player_input_state.h"
#include "model/battle/respawn_events.h"
#include "model/locations/location_progress_state.h"
#include "model/match/battle_ticket.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "model/quests/quest_objects.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/input/feed.h"
#include "platform/render/camera_rig.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/component_search.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/diaries/diary_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/team_signals/team_signals_registry.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_location_state.h"
#include "support/canvas/player.h"
#include "support/configuration/texts.h"
#include "support/container/heard.h"
#include "support/render/stage.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::Client::HUD {
namespace {

TEST_F(BattleScreens, TheHudShowsThePlayerTheTargetAndTheMinimapAtBothShapes) {
    auto effects = MakeRef<Battle::PlayerEffects>();
    Battle::UnitEffectsState& shown = effects->LookupRef().Effects;
    shown.Effects[0] = {.EffectId = Core::IdOf<Core::EffectId>("shielded"), .StackCount = 1, .Start = 0, .End = 60};
    shown.Effects[1] = {.EffectId = Core::IdOf<Core::EffectId>("burning"), .StackCount = 3, .Start = 0, .End = 60};
    shown.Count = 2;
    store->Dispatch(InitializeState(effects));
    ShowScreens();
    Target(Skeleton);
    store->Dispatch(Minimap::MinimapIconUpdatedEvent{.Target = &player->GetTransform(),
                                                     .Config = {.RotationUpdateMode = Minimap::UpdateMode::Dynamic,
                                                                .IconId = Core::IdOf<Core::MinimapIconId>("player")}});
    ShowKeepCourtyard();
    StepSeconds(0.5);
    const Handle<Render::SkinnedMeshRenderer> body = warden->GetComponentInChildren<Render::SkinnedMeshRenderer>();
    ASSERT_TRUE(body && body->GetMesh());
    EXPECT_GT(body->GetMesh()->Data().VertexCount(), 100) << "the warden's figure is not assembled";
    for (const auto& [name, width, height] :
         {std::tuple("battle_hud_16x9", 1920, 1080), std::tuple("battle_hud_20x9", 2400, 1080)}) {
        SCOPED_TRACE(name);
        Render::Screen::SetSize(width, height);
        StepSeconds(0.5);
        for (const char* shown : {"Ann", "Skeleton", "620", "1 000", "240", "400", "3"}) {
            EXPECT_TRUE(Testing::Player::FindText(shown)) << shown;
        }
        EXPECT_THAT(Testing::Player::FindTextFaults(canvas->Owner()), testing::IsEmpty());
        Picture::Take(name);
    }
}

// The quest compass at the warden's feet can be seen whichever way it points: also up the screen, away from the
// camera, where the warden's own figure stands in front of the ground just ahead of it.
TEST_F(BattleScreens, TheCompassCanBeSeenPointingAwayFromTheCameraAsWellAsTowardsIt) {
    TypeRegistry::AddModule("orvane.client.quests", &Quests::RegisterQuestTypes);
    ShowKeepCourtyard();
    StepSeconds(0.5);
    const Handle<SceneObject> compass = Instantiate(*Content::Load<SceneObject>("battle/markers/quest_compass"),
                                                    warden->GetTransform().Position(), IdentityRotation);
    compass->FindChild("Arrow")->SetActive(true);
    const auto tealSeen = [&](float yaw) {
        compass->GetTransform().SetRotation(RotationFromEuler({0, yaw, 0}));
        StepFrames(2);
        return Picture::Take(fmt::format("quest_compass_{0}", yaw)).Count([](const Color& pixel) {
            return pixel.g > 0.6f && pixel.b > 0.5f && pixel.r < 0.45f && pixel.g > pixel.r + 0.25f;
        });
    };
    const int towards = tealSeen(180);
    ASSERT_GT(towards, 100) << "the arrow pointing at the camera is not seen";
    EXPECT_GT(tealSeen(0), towards / 2) << "the arrow pointing away from the camera hides behind the warden";
}

// A target with as many effects as its panel holds, under the top buttons at the right, the way the market and the
// depths show five of them: the row of effects takes what lies in line with the buttons onto a line below, so that
// every icon stands clear of them and whole on the screen, at both shapes.
TEST_F(BattleScreens, TheTargetsEffectsWrapClearOfTheTopButtons) {
    auto effects = MakeRef<Battle::PlayerTargetEffects>();
    Battle::UnitEffectsState& shown = effects->LookupRef().Effects;
    for (int index = 0; index < 7; ++index) {
        shown.Effects[index] = {.EffectId = Core::IdOf<Core::EffectId>(index % 2 ? "burning" : "shielded"),
                                .StackCount = static_cast<std::uint8_t>(index + 1),
                                .Start = 0,
                                .End = 60};
    }
    shown.Count = 7;
    store->Dispatch(InitializeState(effects));
    ShowScreens();
    Target(Skeleton);
    const Handle<SceneObject> row = canvas->Owner().GetComponentInChildren<HUDRootUIComponent>()->Owner().FindChild(
        "Root/TargetPanel/Target/Effects");
    ASSERT_TRUE(row);
    std::vector<Rect> controls;
    for (const int width : {1920, 2400}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        StepSeconds(0.5);
        UI::LabelKeepOut::ShownRects(controls);
        ASSERT_FALSE(controls.empty());
        int icons = 0;
        for (const Ref<SceneObject>& icon : row->Children()) {
            if (!icon->IsActiveInHierarchy()) {
                continue;
            }
            ++icons;
            const Rect box = Testing::Player::ScreenRectOf(*icon);
            for (const Rect& control : controls) {
                EXPECT_FALSE(box.Overlaps(control)) << "an effect at " << box.X << ", " << box.Y
                                                    << " lies under the control at " << control.X << ", " << control.Y;
            }
            EXPECT_TRUE(box.X >= 0 && box.X + box.Width <= static_cast<float>(width) && box.Y >= 0)
                << "an effect at " << box.X << ", " << box.Y << " leaves the screen";
        }
        EXPECT_EQ(icons, 7);
        Picture::Take(fmt::format("target_effects_{}", width));
    }
}

// The location's task card is a panel that the names and bars over units keep out from under, as the quest's card
// under it is: the name of the companion at the player's side never lies hidden under its plate, at both shapes.
TEST_F(BattleScreens, TheLocationsTaskCardKeepsTheNamesOverUnitsOut) {
    auto progress = MakeRef<Model::LocationProgressState>();
    progress->Progress = {.OpponentsTotal = 9, .OpponentsKilled = 3};
    store->Dispatch(InitializeState(progress));
    ShowScreens();
    const Handle<SceneObject> card = canvas->Owner().GetComponentInChildren<HUDRootUIComponent>()->Owner().FindChild(
        "Root/LocationProgress/View/Progress");
    ASSERT_TRUE(card);
    std::vector<Rect> panels;
    for (const int width : {1920, 2400}) {
        SCOPED_TRACE(width);
        Render::Screen::SetSize(width, 1080);
        StepSeconds(0.5);
        ASSERT_TRUE(card->IsActiveInHierarchy()) << "the task card is not shown";
        const Rect plate = Testing::Player::ScreenRectOf(*card);
        UI::LabelKeepOut::ShownRects(panels);
        EXPECT_TRUE(std::ranges::any_of(panels, [&](const Rect& panel) { return panel.Intersection(plate) == plate; }))
            << "the task card at " << plate.X << ", " << plate.Y << " keeps no label out from under it";
    }
}

TEST_F(BattleScreens, AnEliteTargetSwapsThePanelsAndAScreenHidesTheHud) {
    ShowScreens();
    SetUnit(Golem, {.Name = "Golem", .Level = 5, .Health = 3000, .MaxHealth = 3000, .Unit = "golem", .IsElite = true});
    Target(Golem);
    StepFrames(2);
    EXPECT_TRUE(IsShown("EliteTarget"));
    EXPECT_FALSE(IsShown("Target"));
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Preset});
    StepFrames(2);
    EXPECT_EQ(Get<Canvas::CanvasGroup>("Root").Alpha(), 0);
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None},
                    HudHiddenChangedEvent{.Value = true});
    StepFrames(2);
    EXPECT_EQ(Get<Canvas::CanvasGroup>("Root").Alpha(), 0);
    EXPECT_TRUE(Get<Canvas::CanvasGroup>("Root").IsInteractable());
}

TEST_F(BattleScreens, DyingInTheTutorialShowsItsNoticeWhoseButtonRestarts) {
    Render::Screen::SetSize(1920, 1080);
    ShowScreens();
    Die();
    StepSeconds(2.5);
    EXPECT_TRUE(Testing::Player::FindText("You have fallen"));
    EXPECT_THAT(Testing::Player::FindTextFaults(canvas->Owner()), testing::IsEmpty());
    Picture::Take("death_tutorial");
    const auto restarts = Add<Testing::Heard<Model::InitRespawn>>();
    Testing::Player::TapText("Rise again");
    StepFrames(2);
    EXPECT_EQ(restarts->Events.size(), 1u);
}

// In a battle with others the HUD has a signal button: it opens the signals, the one picked goes to the battle and
// shows in the list with the sender's class, and the button stays locked while the signal cools down.
TEST_F(BattleScreens, InABattleWithOthersTheSignalButtonOpensTheSignalsAndLocksWhileOneCools) {
    group->Define(Model::BattleTicket{.MemberId = 1, .MatchType = Rules::MatchType::Raid});
    group->Define(MakeRegistry<Rules::TeamSignalsRegistry>(
        R"({"signal_help": {"Icon": "icons/glyphs/hand", "ButtonColor": "#35324d", "IconColor": "#e2483e",
                            "NotificationColor": "#e2483e", "MessageKeyId": "hud.signal.help", "SortingOrder": 1}})"));
    Render::Screen::SetSize(1920, 1080);
    const auto timing = MakeRef<Battle::TeamSignalsUIConfig::State>();
    store->Dispatch(InitializeState(timing), InitializeState::Of<Model::NotificationState>(),
                    InitializeState::Of<Battle::ActiveTeamSignalsState>(),
                    InitializeState::Of<Battle::TeamSignalCooldownState>());
    const auto sent = Add<Testing::Heard<Battle::SendTeamSignalEvent>>();
    ShowScreens();
    ShowQuestCards();
    Show(R"(<Use from="ui/battle_hud/team_signals"/>)");
    StepFrames(2);
    ASSERT_TRUE(IsShown("Signal"));
    EXPECT_FALSE(Testing::Player::FindText("Signal your team"));

    Testing::Player::Tap(Named("Signal"));
    StepFrames(2);
    ASSERT_TRUE(Testing::Player::FindText("Signal your team"));
    Picture::Take("team_signals_popup");
    Testing::Player::TapText("Help me!");
    StepFrames(2);
    ASSERT_EQ(sent->Events.size(), 1u);
    EXPECT_EQ(sent->Events[0].SignalId, Core::IdOf<Core::TeamSignalId>("signal_help"));
    EXPECT_FALSE(Testing::Player::FindText("Signal your team"));

    // What the battle's controllers make of it: the signal of the player, and the lock of the button.
    store->Dispatch(Battle::TeamSignalAddedEvent{.ObjectId = Ann,
                                                 .SignalId = Core::IdOf<Core::TeamSignalId>("signal_help"),
                                                 .ReceiveTime = DateTime(2026, 12, 28, 12, 0, 0)},
                    Battle::TeamSignalCooldownStateChangedEvent{.OnCooldown = true,
                                                                .CooldownState = Battle::CooldownState(0, 1.5)});
    StepFrames(2);
    Picture::Take("team_signals_sent");
    EXPECT_TRUE(Testing::Player::FindText("Help me!"));
    EXPECT_FALSE(Get<Canvas::Button>("Signal").IsInteractable());
    store->Dispatch(Battle::TeamSignalCooldownStateChangedEvent{.OnCooldown = false});
    StepFrames(2);
    EXPECT_TRUE(Get<Canvas::Button>("Signal").IsInteractable());
}

// A signal of the team stands under the quest cards that the HUD shows, not over them: the list lay at a fixed place
// at the left, on the card of the quest that a player past the tutorial follows, so that "I'm back" stood over
// "Speak with Oswin the elder" (seen by hand in a party in the Ember Crypt at 1920). With one card and with two, at
// both shapes, the line of a signal ("Help me!" here) covers no card, and it stays at the left of the screen.
TEST_F(BattleScreens, ATeamSignalStandsUnderTheQuestCards) {
    group->Define(Model::BattleTicket{.MemberId = 1, .MatchType = Rules::MatchType::Raid});
    group->Define(MakeRegistry<Rules::TeamSignalsRegistry>(
        R"({"signal_help": {"Icon": "icons/glyphs/hand", "NotificationColor": "#e2483e",
                            "MessageKeyId": "hud.signal.help", "SortingOrder": 1}})"));
    const auto timing = MakeRef<Battle::TeamSignalsUIConfig::State>();
    timing->Value = {.MaxVisibleNotifications = 2, .NotificationLifeTime = 60, .NotificationFadeOutTime = 0.5f};
    store->Dispatch(InitializeState(timing), InitializeState::Of<Model::NotificationState>(),
                    InitializeState::Of<Battle::ActiveTeamSignalsState>(),
                    InitializeState::Of<Battle::TeamSignalCooldownState>());
    ShowScreens();
    ShowQuestCards();
    Show(R"(<Use from="ui/battle_hud/team_signals"/>)");
    store->Dispatch(Battle::TeamSignalAddedEvent{.ObjectId = Ann,
                                                 .SignalId = Core::IdOf<Core::TeamSignalId>("signal_help"),
                                                 .ReceiveTime = DateTime(2026, 12, 28, 12, 0, 0)});
    StepSeconds(0.5);
    const Handle<Canvas::Text> said = Testing::Player::FindText("Help me!");
    ASSERT_TRUE(said) << "the signal is not shown";
    const SceneObject& line = *said->Owner().Parent();
    for (const int cards : {1, 2}) {
        Named("DiaryView").SetActive(true);
        Named("ManualView").SetActive(cards == 2);
        for (const int width : {1920, 2400}) {
            SCOPED_TRACE(fmt::format("{0} cards at {1}", cards, width));
            Render::Screen::SetSize(width, 1080);
            StepFrames(2);
            const Rect signal = Testing::Player::ScreenRectOf(line);
            for (const char* view : {"DiaryView", "ManualView"}) {
                if (!Named(view).IsActiveInHierarchy()) {
                    continue;
                }
                const Rect card = Testing::Player::ScreenRectOf(Named(view));
                EXPECT_FALSE(signal.Overlaps(card)) << "the signal at " << signal.X << ", " << signal.Y
                                                    << " lies on the card at " << card.X << ", " << card.Y;
            }
            EXPECT_LT(signal.X + signal.Width, static_cast<float>(width) / 2) << "the signal left the left side";
            EXPECT_GE(signal.Y, 0.0f) << "the signal left the screen";
        }
    }
    Picture::Take("team_signal_under_the_cards");
}

// Knocked down, the player cannot reach the menu and the other buttons at the top: they dim until the player is up.
TEST_F(BattleScreens, AKnockedDownPlayersTopButtonsDimAndTakeNoTouch) {
    ShowScreens();
    const Canvas::CanvasGroup& buttons = Get<Canvas::CanvasGroup>("Buttons");
    EXPECT_EQ(buttons.Alpha(), 1);
    SetUnit(Ann, {.Name = "Ann", .Health = 0, .MaxHealth = 1000, .Life = LifeCycleType::Knockdown});
    StepFrames(2);
    EXPECT_FLOAT_EQ(buttons.Alpha(), 0.5f);
    EXPECT_FALSE(buttons.IsInteractable());
    SetUnit(Ann, {.Name = "Ann", .Health = 300, .MaxHealth = 1000});
    StepFrames(2);
    EXPECT_EQ(buttons.Alpha(), 1);
    EXPECT_TRUE(buttons.IsInteractable());
}

// A screen that opens under a held attack blocks the input: the release still lets the attack go, a new press does
// not attack, and the attack button works again once the input is free.
TEST_F(BattleScreens, BlockedInputLetsGoOfAHeldAttackAndTakesNoNewOne) {
    ShowScreens();
    const auto isAttacking = [this] { return store->Get<Model::BattlePlayerInputState>()->IsAttackPressed; };
    const SceneObject& attack = *Named("ActiveWeapon").FindChild("Press");
    Testing::Player::Press(attack);
    StepFrames(2);
    ASSERT_TRUE(isAttacking());
    store->Dispatch(Model::PlayerInputBlockedEvent{.IsBlocked = true});
    StepFrames(1);
    Testing::Player::Release();
    StepFrames(2);
    EXPECT_FALSE(isAttacking()) << "the attack goes on under the screen";
    Testing::Player::Press(attack);
    StepFrames(2);
    EXPECT_FALSE(isAttacking()) << "a blocked press attacks";
    Testing::Player::Release();
    store->Dispatch(Model::PlayerInputBlockedEvent{.IsBlocked = false});
    StepFrames(1);
    Testing::Player::Press(attack);
    StepFrames(2);
    EXPECT_TRUE(isAttacking());
    Testing::Player::Release();
    StepFrames(2);
    EXPECT_FALSE(isAttacking());
}

// The HUD that goes off under a held attack, by the key or by a finger, takes the attack with it; a release that comes
// while only the HUD's own component is off lets go as well. A lost release kept the player attacking, with the swap
// and the interaction dimmed, until the key was pressed again.
TEST_F(BattleScreens, AHeldAttackIsLetGoWhenTheHudGoesOffUnderIt) {
    ShowScreens();
    const auto isAttacking = [this] { return store->Get<Model::BattlePlayerInputState>()->IsAttackPressed; };
    SceneObject& hud = Named("BattleHud");
    const SceneObject& attack = *Named("ActiveWeapon").FindChild("Press");
    for (const bool byKey : {true, false}) {
        for (const bool wholeHud : {true, false}) {
            SCOPED_TRACE(fmt::format("{} held, the HUD's {} off", byKey ? "Space" : "a finger",
                                     wholeHud ? "object" : "component"));
            byKey ? Input::Feed::PressKey(Input::Key::Space) : Testing::Player::Press(attack);
            StepFrames(2);
            ASSERT_TRUE(isAttacking());
            wholeHud ? hud.SetActive(false) : hud.GetComponent<HUDRootUIComponent>()->SetEnabled(false);
            StepFrames(1);
            byKey ? Input::Feed::ReleaseKey(Input::Key::Space) : Testing::Player::Release();
            StepFrames(2);
            EXPECT_FALSE(isAttacking()) << "the attack goes on with the HUD off";
            wholeHud ? hud.SetActive(true) : hud.GetComponent<HUDRootUIComponent>()->SetEnabled(true);
            StepFrames(2);
            EXPECT_FALSE(isAttacking()) << "the HUD came back attacking";
        }
    }
}

// In PvP mode the first tap on the map ends the mode and leaves nothing; once the mode is off, a tap leaves.
TEST_F(BattleScreens, TappingTheMapInPvPModeEndsTheModeBeforeItLeaves) {
    ShowScreens();
    const auto changes = Add<Testing::Heard<Model::ChangePlayerPVPModeEvent>>();
    const auto exits = Add<Testing::Heard<Model::ExitFromLocationStartedEvent>>();
    const auto setPvP = [this](bool isActive) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(Ann);
        unit.IsPvPModeActive = isActive;
        unit.Revision = ++revision;
        units->LookupRef().Revision = revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
        StepFrames(2);
    };
    setPvP(true);
    Testing::Player::Tap(Named("Minimap"));
    StepFrames(2);
    EXPECT_EQ(changes->Events.size(), 1u);
    EXPECT_TRUE(exits->Events.empty()) << "the first tap left the location in PvP mode";
    setPvP(false);
    Testing::Player::Tap(Named("Minimap"));
    StepFrames(2);
    EXPECT_EQ(changes->Events.size(), 1u);
    EXPECT_EQ(exits->Events.size(), 1u);
}

// Alone in a battle there is nobody to signal.
TEST_F(BattleScreens, AloneTheHudHasNoSignalButton) {
    group->Define(Model::BattleTicket{.MemberId = 1, .MatchType = Rules::MatchType::Solo});
    ShowScreens();
    EXPECT_FALSE(IsShown("Signal"));
}

// The map shows as far as the camera sees: its radius is the camera's distance times the tangent of its whole field of
// view times 1.3, over the viewport's 312 pixels. An icon with a world size covers that many units at that scale. The
// projection follows a change of the field of view, not a move of the camera alone.
TEST_F(BattleScreens, TheMapShowsWhatTheCameraSeesAndSizesIconsInWorldUnits) {
    ShowScreens();
    const auto chest = Spawn<Transform>(group);
    chest->SetPosition({3, 0, -2});
    const auto show = [&] {
        store->Dispatch(Minimap::MinimapIconUpdatedEvent{
            .Target = chest, .Config = {.IconId = Core::IdOf<Core::MinimapIconId>("chest"), .Scale = 2}});
        StepFrames(2);
    };
    show();
    const Handle<SceneObject> icon = Named("Minimap").FindChild("Frame/Mask/Viewport/Icons/MinimapIcon/Icon");
    ASSERT_TRUE(icon);
    const Canvas::RectTransform& rect = *icon->GetComponent<Canvas::RectTransform>();
    const auto scaleFor = [](const Vector3& offset, float fieldOfView) {
        return 312 / (2 * glm::length(offset) * std::tan(glm::radians(fieldOfView)) * 1.3f);
    };
    const float scale = scaleFor({0, 14, -10}, 40);
    EXPECT_NEAR(rect.Width(), 2 * scale * 2, 0.01f);
    EXPECT_NEAR(rect.AnchoredPosition().x, 3 * scale, 0.01f);
    EXPECT_NEAR(rect.AnchoredPosition().y, -2 * scale, 0.01f);

    camera->GetTransform().SetPosition({0, 28, -20});
    show();
    EXPECT_NEAR(rect.Width(), 2 * scale * 2, 0.01f) << "a move of the camera alone changed the map's scale";
    camera->FieldOfView = 30;
    show();
    EXPECT_NEAR(rect.Width(), 2 * scaleFor({0, 28, -20}, 30) * 2, 0.01f);
}

// At the start of a battle the camera may still stand where the scene put it, in front of the player and looking away.
// The map takes its turn and scale from the camera that looks at the player, however late that comes, and not from that
// passing view, which would have turned it upside down for the whole battle.
TEST_F(BattleScreens, TheMapWaitsForTheCameraToLookAtThePlayer) {
    camera->GetTransform().SetPosition({0, 1, 5});
    camera->GetTransform().SetRotation(IdentityRotation);
    ShowScreens();
    const auto chest = Spawn<Transform>(group);
    store->Dispatch(Minimap::MinimapIconUpdatedEvent{
        .Target = chest, .Config = {.IconId = Core::IdOf<Core::MinimapIconId>("chest"), .Scale = 2}});
    StepFrames(2);
    camera->GetTransform().SetPosition({0, 14, -10});
    camera->GetTransform().LookAt({0, 0, 0});
    StepFrames(2);
    const Vector3 up = Named("Minimap").FindChild("Frame/Mask/Viewport")->GetTransform().LocalRotation() * Axis::Up;
    EXPECT_NEAR(up.y, 1, 1e-4f) << "the map is turned: its up is " << up.x << " " << up.y;
    const Handle<SceneObject> icon = Named("Minimap").FindChild("Frame/Mask/Viewport/Icons/MinimapIcon/Icon");
    ASSERT_TRUE(icon);
    const float scale = 312 / (2 * glm::length(Vector3(0, 14, -10)) * std::tan(glm::radians(40.0f)) * 1.3f);
    EXPECT_NEAR(icon->GetComponent<Canvas::RectTransform>()->Width(), 2 * scale * 2, 0.01f);
}

// A camera that a director moves frames the player once the director's rig follows it and the camera has glided over
// to that rig: neither a rig that only stands where it sees the player, as a scene's rig does before the player is
// there, nor the glide from it gives the map its projection.
TEST_F(BattleScreens, TheMapWaitsForTheCameraToGlideToTheRigThatFollowsThePlayer) {
    camera->GetTransform().SetPosition({0, 1, 5});
    camera->GetTransform().SetRotation(IdentityRotation);
    camera->Owner().AddComponent<Render::CameraDirector>();
    const Handle<Render::CameraRig> standing = Spawn<Render::CameraRig>(group);
    standing->GetTransform().SetPosition({0, 28, -20});
    standing->GetTransform().LookAt({0, 0, 0});
    ShowScreens();
    const auto chest = Spawn<Transform>(group);
    store->Dispatch(Minimap::MinimapIconUpdatedEvent{
        .Target = chest, .Config = {.IconId = Core::IdOf<Core::MinimapIconId>("chest"), .Scale = 2}});
    StepFrames(2);
    const Handle<Render::CameraRig> following = Spawn<Render::CameraRig>(group);
    following->Priority = 1;
    following->Follow = &player->GetTransform();
    following->LookAt = &player->GetTransform();
    StepFrames(3);
    StepSeconds(1);
    const Handle<SceneObject> icon = Named("Minimap").FindChild("Frame/Mask/Viewport/Icons/MinimapIcon/Icon");
    ASSERT_TRUE(icon);
    const float scale = 312 / (2 * glm::length(Vector3(0, 14, -10)) * std::tan(glm::radians(40.0f)) * 1.3f);
    EXPECT_NEAR(icon->GetComponent<Canvas::RectTransform>()->Width(), 2 * scale * 2, 0.01f)
        << "the map is scaled by a view on the way";
}

// Until its rig has placed it, a camera may stand on the player it follows: where a member started again behind its
// room followed the room to the next stage, camera and player both stood at the origin for the map's first pass, and a
// projection taken there gave the map no size for the whole battle, so that it stayed dark. The map waits for the
// camera to stand off the player.
TEST_F(BattleScreens, TheMapWaitsForTheCameraToStandOffThePlayerItFollows) {
    camera->GetTransform().SetPosition(player->GetTransform().Position());
    camera->Owner().AddComponent<Render::CameraDirector>();
    const Handle<Render::CameraRig> following = Spawn<Render::CameraRig>(group);
    following->Follow = &player->GetTransform();
    following->FollowOffset = {};
    ShowScreens();
    const auto chest = Spawn<Transform>(group);
    store->Dispatch(Minimap::MinimapIconUpdatedEvent{
        .Target = chest, .Config = {.IconId = Core::IdOf<Core::MinimapIconId>("chest"), .Scale = 2}});
    StepFrames(3);
    following->FollowOffset = {0, 14, -10};
    following->LookAt = &player->GetTransform();
    StepFrames(3);
    const Handle<SceneObject> icon = Named("Minimap").FindChild("Frame/Mask/Viewport/Icons/MinimapIcon/Icon");
    ASSERT_TRUE(icon);
    const float scale = 312 / (2 * glm::length(Vector3(0, 14, -10)) * std::tan(glm::radians(40.0f)) * 1.3f);
    EXPECT_NEAR(icon->GetComponent<Canvas::RectTransform>()->Width(), 2 * scale * 2, 0.01f)
        << "the map is sized by the camera that stood on the player";
}

// Two objects swap places in the list: each view takes the look of its new object, not only its icon.
TEST_F(BattleScreens, AReusedIconViewTakesTheNewLookWhenTheIconIsTheSame) {
    ShowScreens();
    const auto chest = Spawn<Transform>(group);
    const auto other = Spawn<Transform>(group);
    const Core::MinimapIconId chestIcon = Core::IdOf<Core::MinimapIconId>("chest");
    store->Dispatch(Minimap::MinimapIconUpdatedEvent{.Target = chest, .Config = {.IconId = chestIcon, .Scale = 2}});
    StepFrames(2);
    store->Dispatch(Minimap::MinimapIconRemovedEvent{.Target = chest},
                    Minimap::MinimapIconUpdatedEvent{.Target = other,
                                                     .Config = {.IsHidden = true, .IconId = chestIcon, .Scale = 0}});
    StepFrames(2);
    const Handle<SceneObject> icon = Named("Minimap").FindChild("Frame/Mask/Viewport/Icons/MinimapIcon/Icon");
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->IsActiveInHierarchy());
}

} // namespace
} // namespace Orvane::Client::HUD

namespace Orvane::Client::HUD {
namespace {

TEST_F(BattleScreens, ThePreviewNamesTheLocationWithItsTierAndKindForAFewSeconds) {
    ShowScreens();
    EXPECT_TRUE(Testing::Player::FindText("Sunken Keep II"));
    EXPECT_TRUE(Testing::Player::FindText("Dungeon"));
    StepSeconds(3);
    EXPECT_FALSE(Testing::Player::FindText("Sunken Keep II"));
}

// The tutorial has no final rewards: the hint shows while the tracked quest is to be done elsewhere.
TEST_F(BattleScreens, TheLeaveHintShowsOnceTheTrackedQuestIsElsewhere) {
    const Core::QuestId elsewhere = Core::IdOf<Core::QuestId>("elsewhere");
    group->Undefine(group->Cast<Rules::QuestRegistry>());
    group->Define(
        MakeRegistry<Rules::QuestRegistry>(R"({"elsewhere": {"Type": 0, "Parameters": {"Locations": [7]}}})"));
    store->Dispatch(InitializeState::Of<Model::QuestTrackingRuntimeState>());
    ShowScreens();
    const Handle<SceneObject> hint = Named("Minimap").FindChild("Frame/LeaveHint/Shown");
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->IsActiveInHierarchy());
    store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = Model::QuestTrackingSource::Tracking,
                                                                     .QuestId = elsewhere});
    StepFrames(2);
    EXPECT_TRUE(hint->IsActiveInHierarchy());
}

// The interact button glows over what the tracked quest asks to be used, and only while that quest is tracked.
TEST_F(BattleScreens, TheInteractButtonGlowsOverATargetOfTheTrackedQuest) {
    const Core::QuestId readTheStone = Core::IdOf<Core::QuestId>("read_the_stone");
    const Core::QuestId slaySkeletons = Core::IdOf<Core::QuestId>("slay_skeletons");
    group->Undefine(group->Cast<Rules::QuestRegistry>());
    group->Define(MakeRegistry<Rules::QuestRegistry>(R"({
        "read_the_stone": {"Type": 47, "Parameters": {"QuestObjects": ["old_stone"]}},
        "slay_skeletons": {"Type": 0, "Parameters": {"Units": ["skeleton"]}}})"));
    group->Undefine(group->Cast<Battle::InteractionVisualConfigRegistry>());
    group->Define(MakeRegistry<Battle::InteractionVisualConfigRegistry>(R"({"use": {"Icon": "icons/glyphs/hand"}})"));
    store->Dispatch(InitializeState::Of<Model::QuestTrackingRuntimeState>(),
                    InitializeState::Of<Battle::InteractionTargetState>());
    ShowScreens();
    const Handle<Battle::LocationGroup> location = Spawn<Battle::LocationGroup>(group);
    const Handle<GroupComponent> stone = Spawn<GroupComponent>(location);
    stone->Define(MakeRef<Model::QuestObjectIdProvider>(Core::IdOf<Core::QuestObjectId>("old_stone")));
    stone->Owner().AddComponent<Quests::InteractQuestObjectQuestTarget>();
    store->Dispatch(Battle::InteractionTargetStateChangedEvent{
        .TargetGroup = stone, .HasTarget = true, .InteractionId = Core::IdOf<Core::InteractionId>("use")});
    const Handle<HUDRootUIComponent> hud = canvas->GetComponentInChildren<HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    const Handle<SceneObject> glow = hud->Owner().FindChild("Root/Interaction/View/QuestBack");
    ASSERT_TRUE(glow);
    const auto track = [&](Core::QuestId quest) {
        store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = Model::QuestTrackingSource::Tracking,
                                                                         .QuestId = quest});
        StepFrames(2);
    };
    // The gold that rims the button, which a player should see at a glance on any ground.
    const auto rimmedInGold = [&] {
        const Rect button = Testing::Player::ScreenRectOf(*hud->Owner().FindChild("Root/Interaction/View/Press"));
        const Rect around = Rect::FromCorners(button.Min() - Vector2(20, 20), button.Max() + Vector2(20, 20));
        return Picture::Take().CountNear(Color::FromBytes(0xf0, 0xb8, 0x4a), around);
    };
    StepFrames(2);
    EXPECT_FALSE(glow->IsActiveInHierarchy()) << "nothing is tracked";
    const int unlit = rimmedInGold();
    track(readTheStone);
    EXPECT_TRUE(glow->IsActiveInHierarchy());
    EXPECT_GT(rimmedInGold() - unlit, 1000) << "the glow is too faint to be seen";
    track(slaySkeletons);
    EXPECT_FALSE(glow->IsActiveInHierarchy()) << "a kill quest asks for nothing to be used";
}

TEST_F(BattleScreens, ThePvPToggleAsksForTheReputationThatTheBattleNames) {
    group->Undefine(group->Cast<Rules::BattleConfigRegistry>());
    group->Define(MakeSingletonRegistry<Rules::BattleConfigRegistry>(
        R"({"LowHPThreashold": 0.3, "DisplayIndicatorHPThreshold": 0.5, "UnlockPVPFractionId": 4, "UnlockPVPLevel": 3})"));
    group->Undefine(group->Cast<Rules::DiaryRegistry>());
    group->Define(MakeRegistry<Rules::DiaryRegistry>(R"({"wardens": {"FractionId": 4}})"));
    group->Undefine(group->Cast<Battle::FractionVisualRegistry>());
    group->Define(MakeRegistry<Battle::FractionVisualRegistry>(R"({"4": {}})"));
    store->Dispatch(InitializeState::Of<State::DiariesState>());
    ShowScreens();
    const auto changes = Add<Testing::Heard<Model::ChangePlayerPVPModeEvent>>();
    const Handle<HUDRootUIComponent> hud = Named("BattleHud").GetComponent<HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    hud->OnPVPModeClick();
    EXPECT_TRUE(changes->Events.empty());
}

TEST_F(BattleScreens, TheGemsShowInAHomeWhileNoScreenIsOpen) {
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 25});
    ShowScreens();
    Show(R"(<Use from="ui/battle_hud/currency_and_reputation"/>)");
    StepFrames(2);
    EXPECT_FALSE(Testing::Player::FindText("25")) << "not in the tutorial";
    store->Dispatch(
        State::PlayerCurrentLocationChangedEvent{.LocationId = Configuration::LocationConstant::HomeLocationId});
    StepFrames(2);
    EXPECT_TRUE(Testing::Player::FindText("25"));
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Preset});
    StepFrames(2);
    EXPECT_FALSE(Testing::Player::FindText("25"));
}

TEST_F(BattleScreens, LowHealthFadesTheEdgeInAfterAWhileAndHealingFadesItOut) {
    Show(R"(<Use from="ui/battle_hud/low_hp_indicator"/>)");
    const auto alpha = [this] { return Get<Canvas::CanvasGroup>("Vignette").Alpha(); };
    StepSeconds(0.5);
    EXPECT_EQ(alpha(), 0);
    SetUnit(Ann, {.Name = "Ann", .Health = 200, .MaxHealth = 1000});
    StepSeconds(1);
    EXPECT_EQ(alpha(), 0) << "the edge waits before it comes";
    StepSeconds(1.5);
    EXPECT_NEAR(alpha(), 0.85f, 1e-3f);
    SetUnit(Ann, {.Name = "Ann", .Health = 900, .MaxHealth = 1000});
    StepSeconds(0.5);
    EXPECT_EQ(alpha(), 0);
}

} // namespace
} // namespace Orvane::Client::HUD
