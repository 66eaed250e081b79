#include <gmock/gmock.h>

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/base/exception.h"
#include "platform/content/catalog.h"
#include "support/location/shown_location.h"

namespace Orvane::Battle {
namespace {

// The yard as the client shows it: the client's battle group with the HUD's parts and the effects, the presentation
// package, and the camera.
struct ShownBattle : Testing::ShownLocationTest {
    ShownBattle() {
        Catalog::Get().AddFile("test/dummy_visual.blueprint", R"(<Object name="DummyVisual"/>)");
        Configure<UnitVisualRegistry>(R"({"1": {"Visual": "test/dummy_visual"}})");
    }
};

TEST_F(ShownBattle, LoadsThePresentationWithTheBattleAndLeavesNothingWaiting) {
    try {
        Enter();
    } catch (...) {
        FAIL() << Describe(std::current_exception());
    }
    const Entity enemy = SpawnEnemy({0, 0, 4});
    StepFor(1);
    EXPECT_TRUE(World().Has<UnitUIReference>(enemy));
    EXPECT_TRUE(group->Cast<CameraTarget>()) << "the player's unit gives the camera nothing to follow";

    // What stays off in the battle group without a relay client, transitions, exits, doors or interactables.
    const std::set<std::string> offHere = {
        "LocationTransitionSpawnersController on Location (lacks LocationTransitionSpawner)",
        "HubMineSpawnController on Location (lacks a group)",
        "InteractableObjectAuthoring on Interaction (lacks InteractableObjectSpawnRequest)",
        "NetClientAuthoring on Relay (lacks NetworkClient)",
        "BattleNetworkClientController on Relay (lacks NetworkClient)",
        "OstrelConnectionMonitorController on Relay (lacks NetworkClient, ConnectionState)",
        "DeleteNetworkObjectsController on Relay (lacks NetworkClient)",
        "TeamSignalsNetworkController on Hud (lacks NetworkClient)",
        "ClientPauseVFXController on ClientPause (lacks NetworkClient)",
        "LocationExitZonesAuthoring on Location (lacks LocationExitZone)",
        "LocationPartDoorAuthoring on Location (lacks LocationPartDoorSpawnRequest)",
        // The shell's states and services, which the client has and this fixture does not.
        "PlayerInvulnerabilityController on Player (lacks QuestTrackingRuntimeState, ScreenState, TutorialState, "
        "ActiveTutorialStepsState, NotificationState)",
        "BattleReconnectController on Relay (lacks NetworkClient, IReconnectService, ILocalizationProvider)",
        "BattleMusicLookupAuthoring on Music (lacks BattleMusicState)",
    };
    for (const std::string& waiting : Testing::WaitingComponents(CurrentBattle->Owner())) {
        EXPECT_TRUE(offHere.contains(waiting)) << waiting;
    }

    // Its death goes through the presentation too: an error there fails the test.
    Kill(enemy);
    StepFor(3);
}

} // namespace
} // namespace Orvane::Battle
