#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/camera/main_camera.h"
#include "configuration/core/location_constant.h"
#include "core/ids/ids.h"
#include "model/flow/first_location_loader.h"
#include "model/flow/flow_events.h"
#include "model/match/match_switcher.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene.h"
#include "rules/battle/battle_config_registry.h"
#include "state/classes/player_class_state.h"
#include "support/client_start/client_start.h"
#include "support/expected_log.h"
#include "support/location/shown_location.h"
#include "support/render/picture.h"

namespace Orvane::App {
namespace {

using Configuration::LocationConstant::TutorialCatacombId;

// The real client on the sample game, from its entry scene into the tutorial location, on the driven clock.
struct Road : Testing::ClientStartTest {
    static Handle<Battle::BattleGroup> CurrentBattle() {
        for (const Handle<SceneObject>& root : Scenes::Roots()) {
            if (const Handle<Battle::BattleGroup> battle = root->GetComponentInChildren<Battle::BattleGroup>()) {
                return battle;
            }
        }
        return nullptr;
    }

    // Where the class selection leaves a new player: with the first start class, and the first location on its way.
    // The class selection's screen and the matchmaking orchestrator are not built yet; until they are, the test does
    // what their buttons and their answer to the location request would do.
    void ChooseTheFirstClassAndEnterTheTutorial() {
        const Core::ClassId warden = Find<Rules::BattleConfigRegistry>()->GetSingleton().StartClasses.at(0);
        Store()->Dispatch(State::PlayerClassOpenedEvent{.ClassId = warden});
        Store()->Dispatch(State::PlayerClassChangedEvent{.ClassId = warden});
        Await(Find<Model::IFirstLocationLoader>()->LoadAsync({}));
        const Task<> entering = Find<Model::IMatchSwitcher>()->GoToMatchAsync(
            {.LocationId = TutorialCatacombId, .MatchType = Rules::MatchType::Solo});
        StepUntil(
            [] {
                return CurrentBattle() && CurrentBattle()->Cast<Battle::PlayerEntity>() && Find<Model::LoadCompleted>();
            },
            6000);
        Await(entering);
        StepSeconds(1);
    }
};

TEST_F(Road, ANewPlayerGoesFromTheEntrySceneIntoTheTutorialWithItsPresentation) {
    // The sample game has no look for the start classes' armour yet (ArmorVisual, section items).
    const Testing::ExpectedLog noArmorLook(LogLevel::Error, "not found in ArmorVisualRegistry");
    Start();
    StepUntilFirstScene();
    EXPECT_EQ(Scenes::Active().Name(), "ClassSelection");
    Testing::Picture::Take("road_class_selection");

    ChooseTheFirstClassAndEnterTheTutorial();
    EXPECT_EQ(Scenes::Active().Name(), "sunken_keep");
    EXPECT_TRUE(Find<Battle::MainCamera>());
    EXPECT_TRUE(Find<Battle::CameraTarget>()) << "nothing gives the camera the player to follow";
    Testing::Picture::Take("road_tutorial_entered");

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
    };
    // Waiting for pieces that are not built yet. Without the location's memory the client has no authority over the
    // world, so rooms spawn nobody; without the battle HUD screen nothing gives the player's input actions.
    const std::set<std::string> notYetBuilt = {
        "CalculationTagController on World (lacks LocationStateProvider)",
        "RoomAuthoring on Location (lacks SpawnAllowed)",
        "LocationModifierEffectAuthoring on Location (lacks SpawnAllowed)",
        "PlayerInvulnerabilityController on Player (lacks QuestTrackingRuntimeState)",
        "PlayerInputAuthoring on Input (lacks IPlayerInputActions)",
        "BackActionAvailableController on BackAvailable (lacks BackTraceState)",
    };
    for (const std::string& waiting : Testing::WaitingComponents()) {
        EXPECT_TRUE(offInSolo.contains(waiting) || notYetBuilt.contains(waiting)) << waiting;
    }
}

} // namespace
} // namespace Orvane::App
