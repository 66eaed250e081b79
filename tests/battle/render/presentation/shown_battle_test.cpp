#include <algorithm>

#include <gmock/gmock.h>

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/unit_visual_components.h"
#include "platform/base/exception.h"
#include "platform/content/catalog.h"
#include "support/shown_location/shown_location.h"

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

    // Off by design in local solo play, as in the client's road test: the relay and the party's vote on the next stage,
    // players without a unit id, and what the yard does not have (transitions, mines, exit zones, doors,
    // interactables).
    const std::set<std::string> offInSolo = {
        "NetClientAuthoring on Relay",
        "BattleNetworkClientController on Relay",
        "BattleReconnectController on Relay",
        "OstrelConnectionMonitorController on Relay",
        "DeleteNetworkObjectsController on Relay",
        "BattleNetworkRequestService on Relay",
        "TeamSignalsNetworkController on Hud",
        "ClientPauseVFXController on ClientPause",
        "StageSwitchStateListener on Stages",
        "PartyNextStageNotificationRootUIComponent on PartyNextStage",
        "UnitKilledController on Logic",
        "LocationTransitionSpawnersController on Location",
        "HubMineSpawnController on Location",
        "LocationExitZonesAuthoring on Location",
        "LocationPartDoorAuthoring on Location",
        "InteractableObjectAuthoring on Interaction",
        // No other player comes into the battle, so the store never makes its party.
        "ClearBattlePartyController on BattleParty",
        // Nor is the yard a maze floor that a server runs.
        "MazeBattleNetworkController on Maze",
    };
    // Waiting only for what the client's shell gives, which this fixture does not start; the client's road test has it
    // on. A component that waits for anything else, or for a group, fails here.
    const std::set<std::string> shell = {
        // The player's stored state and its services: items, containers, storage, classes and their ranks, quests,
        // tutorials, diaries, reputation, stations and energy.
        "IPlayerItems",
        "IPlayerContainers",
        "UserStorage",
        "PlayerStorageState",
        "ClientPlayerStorageService",
        "MoveToContainerService",
        "PlayerInventoryUpdateContexts",
        "ILocationContainerUpdateContexts",
        "PlayerClassProgressState",
        "IClassRankExperienceService",
        "IClassRankUpgradeService",
        "MulticlassService",
        "ClientMulticlassService",
        "QuestsState",
        "IQuestService",
        "QuestTrackingState",
        "QuestTrackingRuntimeState",
        "QuestTargetValidationProvider",
        "TutorialState",
        "ActiveTutorialStepsState",
        "ITutorialQuestChainRestrictionProvider",
        "FreeCraftRecipesState",
        "DiariesState",
        "DiariesTrackingState",
        "IDiariesProvider",
        "IReputationRestrictionsProvider",
        "EquipmentsState",
        "EquipmentContainerUpdateContexts",
        "IEquipmentService",
        "EquipmentUpgradeService",
        "PlayerCraftController",
        "EnergyState",
        "IFinalContainerEnergyService",
        "SelfFinalContainer",
        "DurabilityService",
        "DurabilityLoseProvider",
        "SpawnedNpcsState",
        "IDialogueService",
        "DialogueOrchestratorService",
        "ClientBlacksmithService",
        "ClientExchangeService",
        "ClientRepairService",
        "IClientGoodsPackService",
        "EnterRewardsState",
        "IGoodsPackEnterRewardsServiceApi",
        "IMetaStoreTransactionOrchestrator",
        "IMetaStoreService",
        "RateUsState",
        // The shell's rules and registries that the screens draw with, and its screen queue, input and notifiers.
        "ItemPreviewRegistries",
        "GoodsPackProvider",
        "ItemDetailedInfoRegistries",
        "UnitStatusRegistries",
        "ClassUpgradeButtonRegistries",
        "ClassRankScreenRegistries",
        "ClassLevelScreenRegistries",
        "MulticlassScreenRegistries",
        "RarityProvider",
        "IItemComparer",
        "UnitParametersProvider",
        "IScreenInput",
        "UIStateQueueState",
        "UIScreensLoaded",
        "ActiveNotifiersProvider",
        "ActiveNotifiersState",
        "InteractableObjectSelectionState",
        // The global map, the maze, the shop and ads, and the way out of a location, with its modifiers, respawns and
        // the end of the load.
        "GlobalMapProvider",
        "GlobalMapNodeDataProvider",
        "IMazeLocationsService",
        "IAvailableShopOffersService",
        "IShopScheduleService",
        "IShopPurchaseService",
        "IAvailabilityService",
        "ShopSpecialOffersService",
        "ShopSpecialOffersState",
        "IAdsProviderService",
        "LocationExitService",
        "IMatchSwitcher",
        "IFirstLocationLoader",
        "RespawnService",
        "LoadCompleted",
        "LocationModifierExperienceMultiplierProvider",
        "ILocationModifierFinalContainerOpenPriceProvider",
        "LocationRankBonusesProvider",
        "CustomPartyLocationIncomingRequestState",
        "UnitIdProvider",
        // The maze's progress, rolls, rewards and ratings, and the floor that the shell starts in a maze.
        "MazeProgressState",
        "MazeFloorState",
        "MazeFloorData",
        "MazeAbilityState",
        "IMazeAbilitiesRollService",
        "IMazeLocationsProvider",
        "ClientMazeRewardService",
        "PlayerResurrectionState",
        "RatingProvider",
        // Analytics and the session.
        "IAnalytics",
        "ISessionService",
        "GameInGroupAnalyticsProvider",
    };
    const auto waitsForTheShell = [&shell](const std::string& lacks) {
        if (lacks == "a group") {
            return false;
        }
        for (std::size_t begin = 0; begin < lacks.size();) {
            const std::size_t end = std::min(lacks.find(", ", begin), lacks.size());
            if (!shell.contains(lacks.substr(begin, end - begin))) {
                return false;
            }
            begin = end + 2;
        }
        return true;
    };
    for (const std::string& waiting : Testing::WaitingComponents(CurrentBattle->Owner())) {
        const std::size_t lacks = waiting.find(" (lacks ");
        const std::string what = waiting.substr(0, lacks);
        EXPECT_TRUE(offInSolo.contains(what) || waitsForTheShell(waiting.substr(lacks + 8, waiting.size() - lacks - 9)))
            << waiting;
    }

    // The client's own stick walks the player.
    const Vector3 start = PositionOf(PlayerUnit());
    PushStick({1, 0});
    StepFor(0.5);
    PushStick({});
    EXPECT_GT(Distance(PositionOf(PlayerUnit()), start), 1) << "the stick did not walk the player";

    // Its death goes through the presentation too: an error there fails the test.
    Kill(enemy);
    StepFor(3);
}

} // namespace
} // namespace Orvane::Battle
