/*
 * Checks how the parameters of units and players are put together from configs, class, items,
 * stats and modificators. The fixture fills the registries with small round numbers; SpawnUnit and
 * SpawnPlayer create an entity and a request, and the next step computes the components that the
 * tests read. Most expected values are sums that can be followed back to the JSON in the Configure
 * methods, so changing a number there affects several tests. The last test compares two members.
 */
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/equipment/systems/module.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/parameters/parameter_table.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/systems/module.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/attack_series.h"
#include "battle/core/world/location_parameters.h"
#include "configuration/core/location_constant.h"
#include "platform/base/exception.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/battle/module.h"
#include "rules/classes/active_class.h"
#include "rules/classes/module.h"
#include "rules/items/armor_registry.h"
#include "rules/parameters/parameters_utils.h"
#include "rules/stats/stat_levels.h"
#include "rules/stats/stat_registry.h"
#include "rules/units/unit_config_registry.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Battle {
namespace {

using enum Rules::UnitParameterType;
using UnitModificatorUtil::RemoveModificator, UnitModificatorUtil::SetModificator;

// Stands for a missing base or a missing cap in the table of cases below.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// These ids match the keys in the JSON below: class 1, the melee weapon 10 and the ranged weapon
// 11.
constexpr Core::ClassId Knight{1};
constexpr Core::WeaponId Sword{10};
constexpr Core::WeaponId Bow{11};

struct Parameters : Testing::BattleTest {
    Parameters()
        : BattleTest({&Rules::RegisterBattleRuleTypes, &Rules::RegisterClassRuleTypes, &RegisterParameterTypes,
                      &RegisterEquipmentTypes}) {
        DefineNew<UnitBlueprintComponents>();
        ConfigureClasses();
        ConfigureItems();
        ConfigureUnits();
    }

    void ConfigureClasses() {
        // Caps evasion at 50 for everyone; the class gives 55 and the unit 70, so both run into
        // it.
        Configure<Rules::UnitParameterRegistry>(R"({"1": {"Type": "EVASION", "Limit": {"UpperBound": 50}}})");
        // Players are spawned with rank 2, which includes rank 1 but not rank 3. The speed is 5 +
        // 1 + 0.5 = 6.5, the 10 percent being taken from the base of 5 and not from 6.
        Configure<Rules::ClassConfigRegistry>(R"({"1": {
            "BattleParameters": {"Health": 100, "MoveSpeed": 5, "Evasion": 55, "ArmorMultiplier": 3},
            "StartParameters": {"Health": 40},
            "TalentIds": [0, 1],
            "ClassRanksParameters": [
                {"Rank": 1, "ClassRanksUnitParameterBonusModificators": [{"ParameterType": "MOVE_SPEED", "Value": 1}]},
                {"Rank": 2, "ClassRanksUnitParameterBonusModificators": [
                    {"ParameterType": "MOVE_SPEED", "ParameterChangeType": "PERCENT", "Value": 0.1}]},
                {"Rank": 3, "ClassRanksUnitParameterBonusModificators": [{"ParameterType": "MOVE_SPEED", "Value": 3}]}
            ]}})");
        // Applies with a melee weapon. Evasion becomes 55 + 10 = 65, and the cap rises by 20
        // percent from 50 to 60.
        Configure<Rules::ClassTalentConfigRegistry>(R"({"1": {
            "RequiredWeaponType": "Melee",
            "ParameterBonuses": [{"ParameterType": "EVASION", "Value": 10}],
            "ParameterCaps": [{"ParameterType": "EVASION", "ParameterChangeType": "PERCENT", "Value": 0.2}]}})");
        // Each level of stat 1 adds 7 to maximum health, so level 3 gives 21.
        Configure<Rules::StatRegistry>(R"({"1": {"LevelBonuses": [{"IncreaseFrequency": 1,
            "ParameterBonuses": [{"ParameterType": "MAX_HEALTH", "Value": 7}]}]}})");
    }

    void ConfigureItems() {
        Configure<Rules::WeaponRegistry>(R"({"10": {"Type": "Melee"}, "11": {"Type": "Range"}})");
        Configure<Rules::ArmorRegistry>(R"({"20": {"Armor": {"DefaultValue": {"BaseValue": 12}}}})");
        Configure<Rules::ItemParametersRegistry>(R"({"20": {"Bonuses": [{"ParameterType": "MAX_HEALTH",
            "ParameterChangeType": "PERCENT", "ParameterValue": {"DefaultValue": {"BaseValue": 0.25}}}]}})");
        // Modifier 30 is in this registry and in the next one. At strength 0.5 it gives 4 armor
        // from here, and the speed bonus of the other entry must not be added.
        Configure<Rules::ItemModifierParameterRegistry>(R"({"30": {"UnitParameterType": "ARMOR", "MaxValue": 8}})");
        // Modifier 31 names MAX_HEALTH twice, and the bonus counts twice.
        Configure<Rules::ItemModifierParameterMultipleRegistry>(R"({
            "30": {"UnitParameterTypes": ["MOVE_SPEED"], "MaxValue": 100},
            "31": {"UnitParameterTypes": ["MAX_HEALTH", "ARMOR", "MAX_HEALTH"], "MaxValue": 2}})");
    }

    void ConfigureUnits() {
        // With three players in the location, a unit's health of 100 becomes 150.
        Configure<Rules::LocationKindRegistry>(
            R"({"1": {"HealthUnitMultiplier": [{"PlayerCount": 3, "Multiplier": 1.5}]}})");
        Configure<Rules::UnitTypeRegistry>(R"({"1": {"IsElite": true}})");
        // The series starts with Type2, so the prepare time of 0.25 comes from the second type
        // config. Unit 2 has neither weapon nor series and shows the defaults.
        Configure<Rules::UnitConfigRegistry>(R"({"1": {
            "Type": 1,
            "BattleParameters": {"Health": 100, "MoveSpeed": 10, "Evasion": 70, "ArmorMultiplier": 3},
            "UnitStartParameters": {"HealthLine": 2, "Level": 5, "Tier": 4},
            "WeaponParameters": {"BaseDamage": 9, "Distance": 2, "SplashDelta": 1,
                                 "Effects": [{"ChainId": 1, "Chance": 0.5}]},
            "AttackSeriesParameters": {
                "AttackSeriesSequence": ["Type2", "Type1", "Type1"],
                "AttackTypeConfigs": [{"Type": "Type1"}, {"Type": "Type2", "Timings": {"PrepareTime": 0.25}}]}},
            "2": {"Type": 1}})");
        // Effect 2, the one with an element, sits in the OnTick list under OnComplete, so finding
        // Cold takes a search through the nested effects too.
        Configure<Rules::EffectChainRegistry>(R"({"1": {
            "OnCreate": {"Effects": [{"Effect": {"EffectId": 1}}]},
            "OnComplete": {"Effects": [{"Effect": {"EffectId": 1}, "OnTick": [{"EffectId": 2}]}]}}})");
        Configure<Rules::EffectConfigRegistry>(R"({"1": {}, "2": {"ElementalId": 1}})");
        Configure<Rules::ElementalRegistry>(R"({"1": {"ElementalType": "Cold"}})");
    }

    // Returns the world it was given so that it can wrap the start of a world in an initializer.
    // The counter starts with one player, below the three that raise health.
    static Ecs::World& InLocation(Ecs::World& world) {
        world.CreateEntityWith(LocationParameters{.LocationKindId = Core::LocationKindId(1)}, PlayersCounter{1, 1});
        return world;
    }

    // The id and the two extra levels go on the request, not on the unit. The returned entity has
    // its parameters after the next step.
    static Entity SpawnUnit(Ecs::World& world, Entity blueprint, int unitId = 1) {
        const Entity unit = world.Instantiate(blueprint);
        world.CreateEntityWith(SpawnRequest{unit}, Core::UnitId(unitId), AdditionalUnitLevel{2});
        return unit;
    }

    // Puts the weapon into the second slot and leaves the first as the blueprint has it. The
    // default Bow is ranged, so the melee talent stays out unless a test asks for the Sword.
    static Entity SpawnPlayer(Ecs::World& world, Core::ClassId classId = Knight, Core::WeaponId weapon = Bow) {
        const Entity player = world.Instantiate(world.Singleton<UnitBlueprints>().Player);
        world.Add<Self>(player);
        world.Set(player, Rules::ActiveClass{.Id = classId, .Rank = 2});
        world.Write<Rules::WeaponPreset>(player).Weapon2.Id = weapon;
        world.CreateEntityWith(SpawnRequest{player}, Player{});
        return player;
    }
};

// The base constructor has filled the registries before the world starts. The blueprints are read
// from that world, so they must stay declared after it.
struct SoloParameters : Parameters {
    Ecs::World& world = InLocation(StartSolo());
    const UnitBlueprints blueprints = world.Singleton<UnitBlueprints>();
};

TEST_F(SoloParameters, AUnitStartsAsConfigured) {
    // Set before the step, because the multiplier is applied when the spawn requests are handled.
    world.WriteSingleton<PlayersCounter>().Count = 3;
    const Entity own = SpawnUnit(world, blueprints.SelfUnit);
    const Entity foreign = SpawnUnit(world, blueprints.Unit);
    const Entity unarmed = SpawnUnit(world, blueprints.SelfUnit, 2);
    Step();

    EXPECT_EQ(world.Get<HealthParameter>(own).Value, 150);
    EXPECT_EQ(world.Get<MaxHealthParameter>(own).Value, 150);
    // The configured level 5 plus the 2 on the request.
    EXPECT_EQ(world.Get<LevelParameter>(own).Value, 7);
    // Health and level of a unit that is not one's own stay at 0, while evasion is still computed
    // from the config.
    EXPECT_EQ(world.Get<HealthParameter>(foreign).Value, 0);
    EXPECT_EQ(world.Get<LevelParameter>(foreign).Value, 0);

    EXPECT_EQ(world.Get<EvasionParameter>(foreign).Value, 50);
    EXPECT_EQ(world.Get<ArmorMultiplierParameter>(own).Value, 3);
    EXPECT_EQ(world.Get<CooldownMultiplierParameter>(own).Value, 1);
    EXPECT_EQ(world.Get<HealthStageParameter>(own), (HealthStageParameter{2, 2}));
    EXPECT_EQ(world.Get<TierParameter>(own)[0].Value, 4);
    EXPECT_EQ(world.Get<TeamParameters>(own).TeamId, -1);
    EXPECT_TRUE(world.Get<UnitEliteParameter>(own).IsElite);
    // The distance is 2, squared 4. The splash reaches 1 further, so it is 3 squared, 9.
    EXPECT_EQ(world.Get<WeaponParameters>(own)[0].DistanceSq, 4);
    EXPECT_EQ(world.Get<WeaponParameters>(own)[0].SplashDistanceSq, 9);
    EXPECT_EQ(world.Get<AdditionalEffectBufferElement>(own)[0].ElementalType, Rules::ElementalType::Cold);
    EXPECT_EQ(world.Get<AttackSeriesLength>(own)[0].Value, 3);
    EXPECT_EQ(world.Get<WeaponAttackTimeParameters>(own).PrepareTime, 0.25f);
    EXPECT_EQ(world.Get<AttackSeriesLength>(unarmed)[0].Value, 0);
    EXPECT_NE(world.Get<IndividualRandomData>(own).Value, world.Get<IndividualRandomData>(foreign).Value);
    // Handled requests are removed, so a unit is not set up again in the next step.
    EXPECT_TRUE(Query<With<SpawnRequest>>(world).IsEmpty());
}

TEST_F(SoloParameters, ModificatorsAddUpUnderTheCap) {
    struct Case {
        float Base, Cap, FirstDelta, Full, Value;
    };
    const Entity unit = SpawnUnit(world, blueprints.SelfUnit);
    Step();
    // Row by row: 10 + 2 - 5 = 7 without a cap; 10 + 7 - 5 = 12 is cut to 10; 0 + 2 - 5 = -3 is
    // not raised to 0; a base that is not a number keeps FullValue so, and Value falls back to the
    // cap of 10.
    for (const Case& row : {Case{10, NaN, 2, 7, 7}, {10, 10, 7, 12, 10}, {0, 10, 2, -3, -3}, {NaN, 10, 2, NaN, 10}}) {
        world.Set(unit, MoveSpeedParameter{{{.BaseValue = row.Base, .UpperBoundValue = row.Cap}}});
        auto& modificators = world.Write<ParameterModificator>(unit);
        // The unit is shared by all rows, so these calls must replace the entries of the row
        // before; if they piled up, the sums would be wrong from the second row on.
        SetModificator(modificators, MOVE_SPEED, row.FirstDelta, 1);
        // Belongs to another parameter and must not reach the speed.
        SetModificator(modificators, ATTACK_SPEED, 100, 1);
        SetModificator(modificators, MOVE_SPEED, -5, 2);
        Step();
        const MoveSpeedParameter& speed = world.Get<MoveSpeedParameter>(unit);
        // NaN does not equal itself, so a plain comparison would fail in the last row.
        EXPECT_TRUE(State::EqualOrBothNaN(speed.FullValue, row.Full)) << speed.FullValue;
        EXPECT_EQ(speed.Value, row.Value);
    }
}

TEST(Modificators, AreOneForEachTypeAndSource) {
    Buffer<ParameterModificator> buffer;
    SetModificator(buffer, MOVE_SPEED, 10, ModificatorSource::KNOCKDOWN_SPEED_EFFECT);
    SetModificator(buffer, MOVE_SPEED, 1, ModificatorSource::OfEffect({201, 1}));
    SetModificator(buffer, ATTACK_SPEED, 2, ModificatorSource::OfEffect({201, 1}));
    // A neighbouring float of 10: the difference is too small to count, and the stored delta stays
    // exactly 10.
    SetModificator(buffer, MOVE_SPEED, 10.000001f, ModificatorSource::KNOCKDOWN_SPEED_EFFECT);
    // Type and source have to match together. The ATTACK_SPEED entry of the same effect stays, and
    // removing the absent ARMOR entry on the next line changes nothing.
    RemoveModificator(buffer, MOVE_SPEED, ModificatorSource::OfEffect({201, 1}));
    RemoveModificator(buffer, ARMOR, 5);

    ASSERT_EQ(buffer.Count(), 2);
    EXPECT_EQ(buffer[0].Delta, 10);
    EXPECT_EQ(buffer[1].ParameterType, ATTACK_SPEED);
}

TEST(ParameterTypes, EachHasItsComponent) {
    // Compares in order as well as content, so a new parameter type needs its row at the same
    // place in the table.
    EXPECT_TRUE(
        std::ranges::equal(ParameterTable(), Rules::ParametersUtils::AllParameterTypes(), {}, &ParameterRow::Type));
    EXPECT_EQ(GetParameterType(Ecs::ComponentType::Of<RotationSpeedParameter>()), ROTATION_SPEED);
    // HealthParameter is a component without a row of its own, and asking for its type throws.
    EXPECT_THROW(GetParameterType(Ecs::ComponentType::Of<HealthParameter>()), ArgumentOutOfRangeException);
}

TEST_F(SoloParameters, APlayerIsTheSumOfClassItemsAndStats) {
    // Two levels of the stat would give 14, but without a class maximum health stays 0.
    const Entity classless = SpawnPlayer(world, {});
    world.Write<Rules::StatsBufferElement>(classless).Add({1, 2});
    const Entity player = SpawnPlayer(world);
    Step();
    EXPECT_EQ(world.Get<MaxHealthParameter>(classless).Value, 0);
    // Starts at full health; the configured start health of 40 does not apply in this location.
    EXPECT_EQ(world.Get<HealthParameter>(player).Value, 100);
    EXPECT_EQ(world.Get<MoveSpeedParameter>(player).Value, 5 + 1 + 0.5f);
    EXPECT_EQ(world.Get<ArmorMultiplierParameter>(player).Value, 0);
    EXPECT_EQ(world.Get<WeaponParameters>(player).Count(), 2);

    // Armor is 12 from the item, 4 from modifier 30 at half strength and 2 from modifier 31.
    // Health gets 25 percent of 100 and twice 2, which makes 129.
    world.Write<Rules::ArmorPreset>(player).Body = {
        .Id = Core::ArmorId(20), .Modifiers = {{Core::ItemModifierId(30), 0.5f}, {Core::ItemModifierId(31), 1}}};
    Step(2);
    EXPECT_EQ(world.Get<ArmorParameter>(player).Value, 12 + 4 + 2);
    EXPECT_EQ(world.Get<MaxHealthParameter>(player).Value, 100 + 25 + 2 + 2);
    EXPECT_EQ(world.Get<MoveSpeedParameter>(player).Value, 6.5f);

    // Taking the armor off has to remove each of its bonuses, while three stat levels add 21.
    world.Set(player, Rules::ArmorPreset{});
    world.Write<Rules::StatsBufferElement>(player).Add({1, 3});
    Step(2);
    EXPECT_EQ(world.Get<ArmorParameter>(player).Value, 0);
    EXPECT_EQ(world.Get<MaxHealthParameter>(player).Value, 100 + 21);
    // The request to recompute is gone once it has been served.
    EXPECT_FALSE(world.Has<UpdateUnitBaseParametersRequestTag>(player));
}

TEST_F(SoloParameters, ACapRaisedByATalentSurvivesOtherSpawns) {
    const Entity archer = SpawnPlayer(world, Knight, Bow);
    const Entity fencer = SpawnPlayer(world, Knight, Sword);
    // Weapon 99 has no config, so the talent does not apply and the cap stays at 50.
    const Entity stranger = SpawnPlayer(world, Knight, Core::WeaponId(99));
    Step(2);
    SpawnUnit(world, blueprints.SelfUnit);
    // Opens the buffer for writing without altering it. Together with the new spawn this tests
    // that the raised cap of 60 is kept when parameters are worked out again.
    world.Write<ParameterModificator>(fencer);
    Step();

    EXPECT_EQ(world.Get<EvasionParameter>(archer).Value, 50);
    EXPECT_EQ(world.Get<EvasionParameter>(stranger).Value, 50);
    // FullValue is the sum before the cap, Value the sum after it.
    EXPECT_EQ(world.Get<EvasionParameter>(fencer).FullValue, 65);
    EXPECT_EQ(world.Get<EvasionParameter>(fencer).Value, 60);
}

TEST_F(SoloParameters, APlayersStartHealthDependsOnHowItArrives) {
    // In this location a player begins with the start health of the class, 40 instead of 100.
    world.WriteSingleton<LocationParameters>().LocationId = Configuration::LocationConstant::TutorialCatacombId;
    const Entity rejoined = SpawnPlayer(world);
    world.Set(rejoined, HealthParameter{13});
    // SingleEntity needs exactly one request in the world, so this has to happen before the next
    // players are spawned.
    world.Add<Replica>(Query<With<SpawnRequest>>(world).SingleEntity());
    const Entity pupil = SpawnPlayer(world);
    const Entity dead = SpawnPlayer(world);
    // Already dead on arrival: health stays 0 and both tags are set.
    world.Set(dead, LifeCycleState{LifeCycleType::Dead});
    Step();

    EXPECT_EQ(world.Get<HealthParameter>(rejoined).Value, 13);
    EXPECT_EQ(world.Get<HealthParameter>(pupil).Value, 40);
    EXPECT_EQ(world.Get<HealthParameter>(dead).Value, 0);
    EXPECT_TRUE(world.Has<SpawnedDeadTag>(dead) && world.Has<DeadTag>(dead));
    EXPECT_FALSE(world.Has<DeadTag>(pupil));
}

TEST_F(Parameters, AnotherMemberComputesTheSameFromWhatIsSent) {
    Ecs::World& ann = InLocation(Join());
    Ecs::World& bob = InLocation(Join());
    const Entity player = SpawnPlayer(ann);
    // Spawned without a class, so the maximum health checked at the end depends on what arrives
    // from the other member.
    const Entity copy = SpawnPlayer(bob, {});
    bob.Set(copy, NameParameter{"Unknown"});
    Mirror(ann, player, bob, copy);
    // The player has no name yet, and this must not overwrite the one that the copy already shows.
    EXPECT_EQ(bob.Get<NameParameter>(copy).Value.View(), "Unknown");

    ann.Set(player, NameParameter{"Анна"});
    ann.Set(player, SexParameter{State::Sex::Female});
    ann.Write<Rules::StatsBufferElement>(player).Add({1, 3});
    Step(4);
    EXPECT_EQ(bob.Get<NameParameter>(copy).Value.View(), "Анна");
    EXPECT_EQ(bob.Get<SexParameter>(copy).Value, State::Sex::Female);
    // The base of 100 plus three levels of 7, the same sum a player gets in its own world.
    EXPECT_EQ(bob.Get<MaxHealthParameter>(copy).Value, 121);
}

} // namespace
} // namespace Orvane::Battle
