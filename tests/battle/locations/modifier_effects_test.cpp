/*
 * Checks the location modifiers that work through effects: chains at the start, chains at each
 * death, and the debuff on attack speed. The fixture defines five modifiers, and each test picks
 * some by id through Load, which sets them for the tier in force and then loads the logic. The
 * modifiers that trigger are listed on one LocationEffectSource entity, which is also the source
 * of the starting chains. The tests read that entity, the chains and the player's parameters.
 */
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/effects/effect_source.h"
#include "battle/core/maze/maze_components.h"
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/locations/location_world_test_fixture.h"
#include "battle/locations/modifiers/location_effect_components.h"
#include "battle/locations/modifiers/location_effect_source.h"
#include "relay/codecs/codec_registry.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/locations/location_modifier_registries.h"
#include "support/relay/wire.h"

namespace Orvane::Battle {
namespace {

using Ecs::Entity;

struct LocationEffects : Testing::LocationWorldTest {
    LocationEffects() {
        Configure<Rules::LocationRegistry>(R"({"1": {"Rooms": [{"Spawners": [
            {"UnitId": 1, "Position": {"x": 5}, "IncludeInLocationProgress": true, "Cooldown": 0.2}]}]}})");
        Configure<Rules::EffectChainRegistry>(R"({"11": {}, "12": {}, "13": {}})");
        Configure<Rules::LocationModifierRegistry>(R"({
            "1": {"LocationModifierType": "EffectOnStart", "TriggerChance": {"DefaultValue": 1}, "Parameters": {"EffectChainParameters": [
                {"EffectChainId": 11}, {"EffectChainId": 12, "DisableOnLocationComplete": true}]}},
            "2": {"LocationModifierType": "EffectOnDeath", "TriggerChance": {"DefaultValue": 1}, "Parameters": {"EffectChainIds": [13]}},
            "3": {"LocationModifierType": "EffectAstralDebuff", "TriggerChance": {"DefaultValue": 1},
                  "Parameters": {"DebuffMaxPower": 25, "DebuffPower": {"BaseValue": 30}}},
            "4": {"LocationModifierType": "EffectAstralDebuff", "TriggerChance": {"DefaultValue": 1},
                  "Parameters": {"DebuffMaxPower": 50, "DebuffPower": {"BaseValue": 10}}},
            "5": {"LocationModifierType": "EffectAstralDebuff", "TriggerChance": {"DefaultValue": 1e-30}, "Parameters": {}}})");
        // Load's interval runs from 3 up to but not including 4, so it holds this tier alone; with
        // another value here no modifier would be found.
        locationData->LocationTier = 3;
    }

    // The modifiers are those of the match's tier, which the location's own tier lacks.
    void Load(Ecs::World& world, std::string_view modifierIds) {
        // The doubled braces are fmt's escapes for single ones, and the one {} takes the ids: "3,
        // 2" gives [3, 2], and an empty text gives an empty list. This has to be set before
        // LoadLogic, as the modifiers are chosen while the location loads.
        Configure<Rules::LocationModifiersByTierRegistry>(fmt::format(
            R"({{"1": {{"TierToModifiers": [{{"Interval": {{"IncludeStartIndex": 3, "ExcludeEndIndex": 4}}, "LocationModifierIds": [{}]}}]}}}})",
            modifierIds));
        LoadLogic(world, "<LocationModifierEffectAuthoring/>");
        FinishLoading();
    }

    // Keeps the order of the entity's own list, which the tests compare as well as the ids.
    static std::vector<int> ActiveIds(Ecs::World& world) {
        std::vector<int> ids;
        for (const Core::LocationModifierId id :
             world.Get<Core::LocationModifierId>(Only<LocationEffectSource>(world))) {
            ids.push_back(id.Value);
        }
        return ids;
    }
};

TEST_F(LocationEffects, ChainsStartWithTheBattleAndBoundOnesEndWithTheLocation) {
    Ecs::World& world = Solo();
    Load(world, "1");
    ASSERT_EQ(ChainIdsIn(world), (std::vector{11, 12}));
    EXPECT_EQ(world.Get<EffectSource>(ChainsIn(world)[0]).Entity, Only<LocationEffectSource>(world));
    EXPECT_EQ(Count<CompletingTag>(world), 0);

    // Both chains run until the location is complete. Then only 12 is completing, as it alone has
    // DisableOnLocationComplete.
    Kill(world, Only<LocationProgressTarget>(world));
    Step(3);
    EXPECT_EQ(world.Get<Core::EffectChainId>(Only<CompletingTag>(world)).Value, 12);
}

TEST_F(LocationEffects, InAMazeBoundChainsEndWithTheStageAndNotWithTheLastOpponent) {
    Ecs::World& world = Solo();
    Load(world, "1");
    // The stage must be there before the kill: with it in the world, the end of the bound chains
    // waits for MazeFloorStageCompleted instead of the last opponent's death.
    const Entity stage = world.CreateEntityWith(MazeFloorStage{.ArenasCount = 1}, CompletedArenasCount{});
    Kill(world, Only<LocationProgressTarget>(world));
    Step(5);
    EXPECT_EQ(Count<CompletingTag>(world), 0);

    world.Add<MazeFloorStageCompleted>(stage);
    Step(2);
    EXPECT_EQ(world.Get<Core::EffectChainId>(Only<CompletingTag>(world)).Value, 12);
}

TEST_F(LocationEffects, AnOpponentThatCountsIsMarkedOnce) {
    ConfigureSingleton<Rules::BattleConfigRegistry>(R"({"LocationTargetChainId": 13})");
    Ecs::World& world = Solo();
    // With no modifiers loaded, a chain that appears can only come from LocationTargetChainId.
    Load(world, "");
    Enter(world);
    StepFor(0.5);
    ASSERT_EQ(ChainIdsIn(world), std::vector{13});
    EXPECT_EQ(world.Get<EffectSource>(ChainsIn(world)[0]).Entity, Only<LocationProgressTarget>(world));
}

TEST_F(LocationEffects, EveryDeathStartsTheChainsOnce) {
    Ecs::World& world = Solo();
    Load(world, "2");
    const Entity unit = Only<LocationProgressTarget>(world);
    // The same entity dies twice. The 0.5 s after the first death outlasts the spawner's Cooldown
    // of 0.2, so the unit is back for the second.
    for (const std::size_t deaths : {1u, 2u}) {
        Kill(world, unit);
        StepFor(0.5);
        // Round brackets make that many copies of 13: {13} after one death, {13, 13} after two.
        // The first death's chain is still counted.
        EXPECT_EQ(ChainIdsIn(world), std::vector(deaths, 13));
    }
    EXPECT_EQ(world.Get<EffectSource>(ChainsIn(world)[0]).Entity, unit);
}

TEST_F(LocationEffects, AnotherMemberGetsTheSameIdsAndADebuffThatDoesNotPileUp) {
    Ecs::World& host = Authority().World();
    Ecs::World& ann = Member();
    Load(host, "3, 2, 5, 4");
    // Of 3, 2, 5, 4 the fifth drops out, its chance being 1e-30, and the two debuffs stand ahead
    // of the death modifier 2, whatever the configured order.
    EXPECT_EQ(ActiveIds(host), (std::vector{3, 4, 2}));
    EXPECT_EQ(ActiveIds(ann), ActiveIds(host));

    const Entity player = Enter(ann);
    // Modifier 3 has a power of 30 capped at 25 and modifier 4 has 10, together 35 percent, so the
    // speed is 1 - 0.35 = 0.65. Resistance is taken from the sum: 0.35 - 0.2 = 0.15 leaves 0.85,
    // while 0.5 exceeds the sum and the speed stops at 1. Five steps each time show that the
    // debuff is not taken off again at every step.
    for (const auto& [resist, attackSpeed] : {std::pair(0.0f, 0.65f), {0.2f, 0.85f}, {0.5f, 1.0f}}) {
        ann.Write<ParameterModificator>(player).Clear();
        ann.Write<ParameterModificator>(player).Add({Rules::UnitParameterType::ASTRAL_DEBUFF_RESIST, resist});
        Step(5);
        EXPECT_NEAR(ann.Get<AttackSpeedParameter>(player).Value, attackSpeed, 1e-5) << resist;
    }
}

TEST_F(LocationEffects, NothingRemainsWhenNoModifierTriggers) {
    Ecs::World& world = Solo();
    Load(world, "5");
    // The entity itself must be gone, not just left with an empty list.
    EXPECT_EQ(Count<LocationEffectSource>(world), 0);
}

TEST_F(LocationEffects, DebuffsTravelInFifteenBytesAndTheListsHoldWhatTheProtocolSays) {
    const LocationModifierAstralDebuffList debuffs{{25, {30, {Configuration::ProgressionType::GEOMETRIC, 2, 1}}}};
    // The whole encoding is compared, so a change to the order, width or type of a field shows up
    // here.
    EXPECT_EQ(Testing::Encoded(*Relay::CodecRegistryBuilder::Build(), debuffs),
              "00 00 00 01 00 00 00 19 00 00 00 1E 01 00 02 3F 80 00 00");
    EXPECT_EQ(debuffs.capacity(), 3u);
    EXPECT_EQ(LocationModifierIdList().capacity(), 31u);
}

} // namespace

} // namespace Orvane::Battle
