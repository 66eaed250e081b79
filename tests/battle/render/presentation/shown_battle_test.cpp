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
    };
    // Waiting for the services of the client's shell, which this fixture does not start: analytics, experience, the
    // global map, the shop and ads, respawns, the end of the load, the tutorial and the quests. The client's road test
    // has them on.
    const std::set<std::string> shell = {
        "UnitDeadExperienceController on Logic",
        "UnitCombatAnalyticsController on Logic",
        "LocationProgressAnalyticsController on Analytics",
        "PlayerPvpAnalyticsController on Analytics",
        "PerformanceAnalyticsController on Analytics",
        "PlayerInvulnerabilityController on Player",
        "ExitLocationHealthBlockController on Exit",
        "ExitFromLocationController on Exit",
        "ExitLocationPartyInviteLocationBlockController on Exit",
        "GoToStageController on Stages",
        "LocationExitNotificationRootUIComponent on LocationExit",
        "LocationExitConfirmNotificationRootUIComponent on LocationExitConfirm",
        "PlayerRespawnController on Controllers",
        "HUDRootUIComponent on BattleHud",
        "CurrencyAndReputationRootUIComponent on CurrencyAndReputation",
        "SideMenuNotificationRootUIComponent on SideMenu",
        "DeadNotificationTutorialRootUIComponent on DeathTutorial",
        "DeadNotificationDefaultRootUIComponent on DeathDefault",
        "QuestTrackingSoundController on InterfaceSounds",
        "TutorialQuestSequenceController on Quests",
        "QuestTargetValidationProvider on Quests",
        // The characters a location spawns are the shell's: its start-up installer makes their state.
        "SpawnNpcController on Npcs",
        "AutoTrackingController on Quests",
        "QuestTargetController on Logic",
        "QuestMiniMapIconsController on QuestMarks",
        "QuestInWorldIconsController on QuestMarks",
        "QuestMarkerProvider on QuestMarks",
        // The panels of the followed quests, on the player's items and the diaries of the shell.
        "TutorialQuestTrackingRootUIComponent on TutorialQuest",
        "DiaryQuestTrackingRootUIComponent on DiaryQuest",
        "ManualQuestTrackingRootUIComponent on ManualQuest",
        "ActivityPointsClearController on LocationResults",
        "LocationProgressRewardsController on LocationResults",
        // The screens of the items and the final chest, on the player's containers and the shell's services.
        "InventoryRootUIComponent on Inventory",
        "PresetRootUIComponent on Preset",
        "PlayerStorageNotificationRootUIComponent on Storage",
        "CustomizationRootUIComponent on Customization",
        "SexAnalyticsController on SexAnalytics",
        "BoxContainerRootUIComponent on BoxContainer",
        "UnitContainerRootUIComponent on UnitContainer",
        "FinalContainerOpenController on FinalChest",
        "FinalContainerOpenAnalyticsController on FinalChest",
        "FinalContainerOpenRootUIComponent on FinalChest",
        "UnitLootIndicatorsRootUIComponent on LootIndicators",
        "DeathNotificationAnalyticsController on Analytics",
        "MineAnalyticsController on Analytics",
        "PlayerDeathAnalyticsController on Logic",
        "PlayerKnockdownAnalyticsController on Logic",
        // The tutorial's hints on the ground and the mark of its first fight follow the tracked quest.
        "GroundTooltipsController on Logic",
        "GroundTooltipHideController on Logic",
        "TutorialPlayerAlertController on Player",
        "InventoryTutorialController on Tutorials",
        "TutorialInteractionAreaProvider on Press",
        // The start tutorial's reactions and guards follow the shell's tutorial states and its tracked quest.
        "QuestTutorialsController on Tutorial",
        "TutorialAnalyticsController on Tutorial",
        "BlockLocationExitController on Tutorial",
        "TutorialFastMoveLocationController on Tutorial",
        "BlockInteractableObjectsController on Tutorial",
        "FreeCraftQuestController on Tutorial",
        "BlockCraftingRecipeController on Tutorial",
        "AutoSelectQuestRecipeController on Tutorial",
        // The collected quest item's notification goes into the shell's screen queue.
        "ShowCollectedQuestItemNotificationController on Quests",
        // The class screens and the class unlocks read the shell's classes, quests, diaries and reputation.
        "ClassUnlockQuestsController on Classes",
        "ClassUnlockController on Classes",
        "ClassBackgroundGroupRootUIComponent on ClassHub",
        "ClassChangeRootUIComponent on ClassChange",
        "ClassChangeDetailsNotificationRootUIComponent on ClassDetails",
        "ClassLevelUpgradeRootUIComponent on ClassLevel",
        "ClassRankChangedNotificationRootUIComponent on ClassRankChanged",
        "ClassRankUpgradeRootUIComponent on ClassRank",
        "ClassRankUpgradeSelectionNotificationRootUIComponent on ClassRankAmount",
        "MulticlassCreateRootUIComponent on MulticlassCreate",
        "MulticlassDetailsNotificationRootUIComponent on MulticlassDetails",
        "MulticlassCreateConfirmNotificationRootUIComponent on MulticlassConfirm",
        "UnitParametersNotificationRootUIComponent on UnitParameters",
        // The quests' dialogues go through the shell's characters, and the quest zones come up once the shell has
        // loaded the location.
        "QuestDialoguesController on Tutorial",
        "SpawnZoneController on QuestZones",
        // The maze's floor panel reads the rarities of the shell's item rules.
        "MazeRootUIComponent on MazeHud",
        // The characters' shops trade through the shell's services and its player's items.
        "BlacksmithRootUIComponent on Blacksmith",
        "NpcRepairRootUIComponent on Repair",
        "NpcResourceExchangerRootUIComponent on ResourceExchanger",
        "NpcTrophyExchangerRootUIComponent on TrophyExchanger",
        // The stations' screens and their sounds and analytics work on the shell's stored stations and services.
        "EquipmentUISoundController on Stations",
        "EquipmentAnalyticsController on Stations",
        "EquipmentRepairRootUIComponent on StationRepair",
        "EquipmentCraftRootUIComponent on StationCraft",
        "EquipmentUpgradeNotifiersController on Stations",
        "EquipmentUpgradeRootUIComponent on StationUpgrade",
        "PlayerCraftRootUIComponent on PlayerCraft",
    };
    for (const std::string& waiting : Testing::WaitingComponents(CurrentBattle->Owner())) {
        const std::string what = waiting.substr(0, waiting.find(" (lacks"));
        EXPECT_TRUE(offInSolo.contains(what) || shell.contains(what)) << waiting;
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
