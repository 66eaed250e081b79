#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "client/start/content_start_activators.h"
#include "core/ids/ids.h"
#include "model/flow/flow_events.h"
#include "platform/ecs/world.h"
#include "platform/input/feed.h"
#include "platform/scene/scene.h"
#include "support/canvas/player.h"
#include "support/client_start/client_start.h"
#include "support/expected_log.h"
#include "support/location/shown_location.h"
#include "support/render/picture.h"

namespace Orvane::App {
namespace {

using Testing::Player::Tap;
using Testing::Player::TapText;

// The real client on the sample game, from its entry scene into the tutorial location, on the driven clock and by
// touches alone.
struct Road : Testing::ClientStartTest {
    static Handle<Battle::BattleGroup> CurrentBattle() {
        for (const Handle<SceneObject>& root : Scenes::Roots()) {
            if (const Handle<Battle::BattleGroup> battle = root->GetComponentInChildren<Battle::BattleGroup>()) {
                return battle;
            }
        }
        return nullptr;
    }

    static void WaitForTheLoadingScreen() {
        StepUntil(
            [] {
                const Handle<SceneObject> loading =
                    Client::StaticUIActivator::CanvasInstance()->FindChild("LoadingScreen/Root");
                return !loading || !loading->IsActiveInHierarchy();
            },
            6000);
        StepFrames(10);
    }

    // The object at this path below the class selection's own object.
    static SceneObject& InClassSelection(std::string_view path) {
        for (const Handle<SceneObject>& root : Scenes::Active().Roots()) {
            if (root->Name() == "ClassSelectionLogic") {
                if (const Handle<SceneObject> found =
                        root->FindChild(std::string("ClassSelection/") + std::string(path))) {
                    return *found;
                }
            }
        }
        throw std::runtime_error("No " + std::string(path) + " in the class selection");
    }
};

// Each of the three figures of the class selection, each time as a new player.
TEST_F(Road, ANewPlayerOfEachClassGoesFromTheEntrySceneIntoTheTutorialWithItsPresentation) {
    // The sample game has no texts for the ads of the death screen's offer yet (AdsSettingsVisualEntry, section
    // adsSettings): drop this line with them.
    const Testing::ExpectedLog noAdTexts(LogLevel::Error, "AdsSettingsVisualRegistry with 0 entries");
    for (const std::string_view preview : {"Preview1", "Preview2", "Preview3"}) {
        SCOPED_TRACE(preview);
        if (preview == "Preview1") {
            Start();
        } else {
            StartAgain();
        }
        StepUntilFirstScene();
        if (Scenes::Active().Name() != "ClassSelection") {
            ADD_FAILURE() << "the first scene is " << Scenes::Active().Name();
            continue;
        }
        WaitForTheLoadingScreen();
        Testing::Picture::Take(fmt::format("road_class_selection_{0}", preview));

        Tap(InClassSelection(std::string("Previews/Areas/") + std::string(preview)));
        StepFrames(30);
        TapText("Continue");
        StepFrames(3);
        Testing::Picture::Take(fmt::format("road_name_{0}", preview));
        TapText("Confirm");
        StepUntil(
            [] {
                return CurrentBattle() && CurrentBattle()->Cast<Battle::PlayerEntity>() && Find<Model::LoadCompleted>();
            },
            6000);
        WaitForTheLoadingScreen();
        StepSeconds(1);
        EXPECT_EQ(Scenes::Active().Name(), "sunken_keep");
        EXPECT_TRUE(Find<Battle::MainCamera>());
        const Ref<Battle::CameraTarget> target = Find<Battle::CameraTarget>();
        if (!target) {
            ADD_FAILURE() << "nothing gives the camera the player to follow";
            continue;
        }
        // The battle's rig holds the camera above and behind the player, looking down at it.
        const Vector3 offset =
            Find<Battle::MainCamera>()->Value().GetTransform().Position() - target->GetTransform().Position();
        EXPECT_NEAR(offset.x, 0, 0.5f);
        EXPECT_NEAR(offset.y, 13, 0.5f);
        EXPECT_NEAR(offset.z, -9, 0.5f);
        // W walks the player up the stick's axis, which the camera turns: away from the camera, so along +z. The figure
        // turns that way, and the camera keeps its place behind it.
        Ecs::World& world = CurrentBattle()->Cast<Battle::EcsWorld>()->Value();
        const Ecs::Entity player = CurrentBattle()->Cast<Battle::PlayerEntity>()->Value;
        const Vector3 start = world.Get<Ecs::LocalTransform>(player).Position;
        Input::Feed::PressKey(Input::Key::W);
        StepSeconds(1);
        Testing::Picture::Take(fmt::format("road_walking_{0}", preview));
        Input::Feed::ReleaseKey(Input::Key::W);
        StepSeconds(1);
        const Ecs::LocalTransform walked = world.Get<Ecs::LocalTransform>(player);
        EXPECT_GT(walked.Position.z - start.z, 1.5f);
        EXPECT_NEAR(walked.Position.x, start.x, 0.3f);
        EXPECT_GT(Dot(walked.Forward(), Vector3(0, 0, 1)), 0.9f);
        const Vector3 behind =
            Find<Battle::MainCamera>()->Value().GetTransform().Position() - target->GetTransform().Position();
        EXPECT_NEAR(behind.z, -9, 0.5f);

        // A finger (here the mouse) on the stick walks the player on as well.
        const Handle<Battle::VirtualJoystick> stick =
            CurrentBattle()->Owner().GetComponentInChildren<Battle::VirtualJoystick>();
        if (!stick) {
            ADD_FAILURE() << "no stick in the battle's screens";
            continue;
        }
        const Vector2 center = Testing::Player::Spot(*stick).Point;
        Testing::Player::Press(center);
        Testing::Player::Move(center + Vector2(0, 120), 5);
        StepSeconds(1);
        Testing::Player::Release();
        StepSeconds(0.5);
        EXPECT_GT(world.Get<Ecs::LocalTransform>(player).Position.z - walked.Position.z, 1.5f);

        // The first room's enemies stand in the world beside the player.
        EXPECT_GT(Battle::Query<Battle::With<Battle::UnitTag>>(CurrentBattle()->Cast<Battle::EcsWorld>()->Value())
                      .Entities()
                      .size(),
                  1u);
        Testing::Picture::Take(fmt::format("road_tutorial_entered_{0}", preview));

        // Off by design in local solo play in this location: the relay, privacy terms nobody asked for,
        // transitions, capital mines, and interactables before anything interactable spawns.
        const std::set<std::string> offInSolo = {
            "PrivacyRootUIComponent on Privacy (lacks PrivacyAcceptanceRequest)",
            "LocationTransitionSpawnersController on Location (lacks LocationTransitionSpawner)",
            "HubMineSpawnController on Location (lacks a group)",
            "InteractableObjectAuthoring on Interaction (lacks InteractableObjectSpawnRequest)",
            "NetClientAuthoring on Relay (lacks NetworkClient)",
            "BattleNetworkClientController on Relay (lacks NetworkClient)",
            "BattleReconnectController on Relay (lacks NetworkClient)",
            "OstrelConnectionMonitorController on Relay (lacks NetworkClient, ConnectionState)",
            "DeleteNetworkObjectsController on Relay (lacks NetworkClient)",
            "TeamSignalsNetworkController on Hud (lacks NetworkClient)",
            // Players have no unit id.
            "UnitKilledController on Logic (lacks UnitIdProvider)",
            "UnitVisualProvider on Player (lacks UnitIdProvider)",
        };
        // Waiting for pieces that are not built yet: the quests' tracking, and the skills' aim state before the first
        // aim.
        const std::set<std::string> notYetBuilt = {
            "PlayerInvulnerabilityController on Player (lacks QuestTrackingRuntimeState)",
            "SkillBlockedController on Skills (lacks SkillAimState)",
        };
        for (const std::string& waiting : Testing::WaitingComponents()) {
            EXPECT_TRUE(offInSolo.contains(waiting) || notYetBuilt.contains(waiting)) << waiting;
        }
    }
}

} // namespace
} // namespace Orvane::App
