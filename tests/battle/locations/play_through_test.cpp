/*
 * Plays a whole location as a player would: unlock the room, beat the opponent, find the reward
 * and walk out past the doors. The fixture writes the keep's logic into the catalog and describes
 * its room in YardEntry, which a test may still change before Enter builds the location. Two of
 * the tests enter and leave twice, to show that a second visit is set up like the first and
 * carries nothing over from it.
 */
#include "battle/core/match/location_auto_balance.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/locations/modifiers/location_effect_source.h"
#include "battle/locations/progress/final_container.h"
#include "model/locations/current_location_data.h"
#include "model/locations/location_events.h"
#include "model/locations/location_progress_state.h"
#include "platform/animation/module.h"
#include "platform/content/catalog.h"
#include "platform/render/module.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/room_terminal_registry.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/locations/modifiers/location_modifier_activator.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "rules/locations/modifiers/room_modifiers.h"
#include "rules/maze/maze_registry.h"
#include "support/configuration/registries.h"
#include "support/container/heard.h"
#include "support/location/location_test_fixture.h"
#include "support/location_rules/location_rules.h"
#include "support/scripted_map/scripted_map.h"

namespace Orvane::Battle {
namespace {

using Testing::Heard;

// The gate is ahead of the player, and the doors and the exit are to the left.
constexpr const char* KeepLogic = R"(<LocationGroup name="Logic">
  <RoomGroup id="1"><RoomGate with="NavigationObstacle" NavigationObstacle.size="4 4 1" position="0 0 6"/></RoomGroup>
  <LocationPartGroup name="Cellar" id="1">
    <LocationPartDoorSpawnRequest><Object as="triggerPoint" position="-9 0 0"/></LocationPartDoorSpawnRequest>
  </LocationPartGroup>
  <LocationPartGroup name="Vault" id="2">
    <LocationPartDoorSpawnRequest><Object as="triggerPoint" position="-9 0 0"/></LocationPartDoorSpawnRequest>
  </LocationPartGroup>
  <LocationExitZone BoxCollider.size="8" position="-12 0 0"/>
</LocationGroup>)";

// The room starts locked, with its terminal at z 1 and its opponent at z 10, behind the gate at z
// 6. The room's Id 1 matches the id of the RoomGroup in the logic, and the ids of LocationParts
// match those of Cellar and Vault.
struct LoadedLocation : Testing::LocationTest {
    LoadedLocation() : LocationTest({&Render::RegisterRenderTypes, &Animation::RegisterAnimationTypes}) {
        Catalog::Get().AddFile("locations/keep_logic.blueprint", KeepLogic);
        Configure<Rules::RoomTerminalRegistry>(R"({"1": {"InteractionConfig": {"InteractionId": 1, "TickCount": 1}}})");
        YardEntry.LogicReference = "locations/keep_logic";
        // The second number tells the doors apart: in the play-through part 1 with 0 is open to
        // the player and part 2 with 5 is not.
        YardEntry.LocationParts = {{1, 0}, {2, 5}};
        YardEntry.FinalRewardConfig =
            Testing::ReadEntry<Rules::FinalRewardConfig>(R"({"FinalContainerId": 1, "GeneratorGroupId": 1})");
        YardEntry.Rooms = {Testing::ReadEntry<Rules::RoomConfig>(R"({"Id": 1, "IsLocked": true,
            "Terminal": {"TerminalId": 1, "Position": {"z": 1}},
            "Spawners": [{"UnitId": 1, "Position": {"z": 10}, "IncludeInLocationProgress": true}]})")};
    }

    // Casts a ray over the navigation mesh at x 0 from z 3 to z 9. The gate's obstacle is 1 deep
    // around z 6, so it lies across the ray from 5.5 to 6.5, and a hit means shut. The offset
    // picks out this world's own mesh.
    bool IsGateShut() const {
        return NavigationUtils::Raycast(World().Singleton<NavMeshOffset>().Value, {0, 0, 3}, {0, 0, 9}).has_value();
    }
};

TEST_F(LoadedLocation, IsPlayedFromTheLockedRoomToTheChestAndTheExit) {
    Enter();
    // The listeners need the logic, which is there only after Enter, and must be in place before
    // the walk. Each door's listener sits under its own part, so the events of Cellar and Vault
    // are told apart.
    const auto exits = Spawn<Heard<Model::LocationExitEvent>>(Logic());
    const auto cellar = Spawn<Heard<Model::PlayerEnterInLocationPartDoorZoneEvent>>(Logic().FindChild("Cellar"));
    const auto vault = Spawn<Heard<Model::PlayerEnterInLocationPartDoorZoneEvent>>(Logic().FindChild("Vault"));
    // The query is evaluated anew at each use: it is empty while the room is locked and finds the
    // opponent after the gate has opened.
    const Query<With<LocationProgressTarget>> opponents(World());
    EXPECT_TRUE(IsGateShut());
    EXPECT_TRUE(opponents.IsEmpty());

    // No walk is needed, as the terminal is already within reach. The time after the press covers
    // both the interaction and the opening of the gate.
    PressInteract();
    StepFor(1.5);
    EXPECT_FALSE(IsGateShut());

    Kill(opponents.SingleEntity());
    StepFor(0.2);
    // One opponent beaten out of one: the room's only spawner counts towards progress, so this
    // death also frees the rewards and brings the final container.
    EXPECT_EQ(store->Get<Model::LocationProgressState>()->Progress, (Model::LocationOpponentsProgress{1, 1}));
    EXPECT_TRUE(store->Get<Model::LocationProgressState>()->CanTakeRewards);
    EXPECT_TRUE(World().HasSingleton<FinalContainerState>());

    // The exit zone is 8 wide around x -12, from -16 to -8, so the walk to the left meets it and
    // both doors at -9. One event each is expected, so staying inside a zone must not send more.
    Stick->Value = {-1, 0};
    StepFor(2.2);
    EXPECT_EQ(exits->Events.size(), 1u);
    ASSERT_EQ(cellar->Events.size(), 1u);
    ASSERT_EQ(vault->Events.size(), 1u);
    EXPECT_TRUE(cellar->Events[0].IsOpenToPlayer);
    EXPECT_TRUE(cellar->Events[0].IsOpenToAllPartyMembers);
    EXPECT_FALSE(vault->Events[0].IsOpenToPlayer);
}

TEST_F(LoadedLocation, WorksOutItsOwnTierAndRankWithoutWhichItHasNoRooms) {
    // Without the data that the fixture provides, the location has to find its tier and rank
    // through the map services defined next.
    group->Undefine(group->Cast<Model::CurrentLocationData>());
    DefineNew<Testing::ScriptedMap>();
    // After fmt has halved the doubled braces, node 1 leads to Yard at whatever rank, through
    // DefaultValue.
    DefineNew<Rules::GlobalMapProvider>(Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(fmt::format(
                                            R"({{"1": {{"LocationByRank": {{"DefaultValue": {}}}}}}})", Yard.Value)),
                                        Testing::MakeSingletonRegistry<Rules::MazeRegistry>(),
                                        MakeRef<Rules::MazeBiomLocationsRegistry>());

    for (int visit = 0; visit < 2; ++visit) {
        Enter();
        // Looked up inside the loop, because each visit has to provide the data again after Leave.
        const auto data = group->Cast<Model::ILocationDataProvider>();
        ASSERT_TRUE(data);
        EXPECT_EQ(data->Tier, 2);
        EXPECT_EQ(data->Rank, 3);
        // The gate belongs to a room, so a shut gate shows that the rooms were built from the tier
        // and rank just found.
        EXPECT_TRUE(IsGateShut());
        Leave();
    }
}

TEST_F(LoadedLocation, HasItsModifiersInForceOnceAtEachVisit) {
    Configure<Rules::EffectChainRegistry>(R"({"11": {}})");
    // Modifier 4 replaces terminal 1 with 2, so terminal 2 needs an entry of its own.
    Configure<Rules::RoomTerminalRegistry>(R"({"2": {"InteractionConfig": {"InteractionId": 1, "TickCount": 1}}})");
    // DefaultValue puts all five modifiers in force whatever the tier.
    Configure<Rules::LocationModifiersByTierRegistry>(R"({"1": {"DefaultValue": [1, 2, 3, 4, 5]}})");
    Configure<Rules::LocationModifierRegistry>(R"({
        "1": {"LocationModifierType": "EffectOnStart", "TriggerChance": {"DefaultValue": 1},
              "Parameters": {"EffectChainParameters": [{"EffectChainId": 11}]}},
        "2": {"LocationModifierType": "EffectAstralDebuff", "TriggerChance": {"DefaultValue": 1},
              "Parameters": {"DebuffMaxPower": 25, "DebuffPower": {"BaseValue": 30}}},
        "3": {"LocationModifierType": "OpponentLevelAppendix", "TriggerChance": {"DefaultValue": 1},
              "Parameters": {"LevelAppendixes": [4]}},
        "4": {"LocationModifierType": "RoomTerminalIdOverride", "TriggerChance": {"DefaultValue": 1},
              "Parameters": {"RoomTerminalIdOverrideParameters": [{"From": 1, "To": 2}]}},
        "5": {"LocationModifierType": "AdditionalSpawners", "TriggerChance": {"DefaultValue": 1}, "Parameters": {
              "DefaultSpawnedUnitsCountRange": {"IncludeStartIndex": 1, "ExcludeEndIndex": 2},
              "SpawnerVariants": [{"UnitId": 1, "IncludeInLocationProgress": true}]}}})");
    // A place for the unit that modifier 5 adds, 2 to the side of the configured opponent.
    YardEntry.Rooms[0].SpawnPoints = {{.Position = {2, 0, 10}}};

    // The real services take the place of the fixture's.
    group->Undefine(group->Cast<Rules::LocationModifierOpponentLevelAppendixProvider>());
    // Both providers have to go before the real ones are installed below, or the group would hold
    // two of a kind.
    group->Undefine(group->Cast<Rules::ILocationModifierProvider>());
    ConfigureSingleton<Rules::MazeRegistry>("{}");
    Testing::DefineLocationRuleInputs(*group);
    Install(&Rules::LocationModifierActivator::Install);

    for (int visit = 0; visit < 2; ++visit) {
        Enter();
        StepFor(0.5);
        const Entity source = Query<With<LocationEffectSource>>(World()).SingleEntity();
        // Only modifiers 1 and 2 work through effects and are listed here; the other three act on
        // levels, the terminal and the spawners.
        EXPECT_EQ(World().Get<Core::LocationModifierId>(source).Count(), 2);
        // The power of 30 is capped at 25, which leaves 1 - 0.25 = 0.75. The same value on the
        // second visit shows that the debuff was not added to an earlier one.
        EXPECT_NEAR(World().Get<AttackSpeedParameter>(PlayerUnit()).Value, 0.75f, 1e-5);
        EXPECT_EQ(World().Get<LocationAutoBalance>(PlayerUnit()).AdditionalOpponentLevel, 4);
        EXPECT_EQ(World().Singleton<Core::RoomTerminalId>().Value, 2);
        // One opponent comes from the room's own spawner and one from modifier 5, whose range from
        // 1 up to but not including 2 allows exactly one.
        EXPECT_EQ(store->Get<Model::LocationProgressState>()->Progress.OpponentsTotal, 2);
        Leave();
    }
}

} // namespace

} // namespace Orvane::Battle
