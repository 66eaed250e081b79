/*
 * Holds the small rule set that combat tests run on and the steps that put units into it. The
 * constructor registers the types, then fills the registries from the JSON constants here. The
 * spawn functions set up an entity, create a request that points to it and step the worlds. Attack
 * and CreateHit play their commands back at once but leave the stepping to the test, so it can
 * look at a request before a system handles it.
 */
#include "support/combat/combat_test_fixture.h"

#include "battle/core/attacks/combat_action_utils.h"
#include "battle/core/attacks/systems/module.h"
#include "battle/core/damage/systems/module.h"
#include "battle/core/equipment/systems/module.h"
#include "battle/core/healing/systems/module.h"
#include "battle/core/parameters/systems/module.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/skills/systems/module.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/attack_series_utils.h"
#include "battle/core/weapons/systems/module.h"
#include "battle/core/world/location_parameters.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/damage_type_registry.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/battle/module.h"
#include "rules/battle/opponent_level_scale_registry.h"
#include "rules/battle/unit_parameter_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_talent_config_registry.h"
#include "rules/classes/module.h"
#include "rules/items/armor_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_parameters_registry.h"
#include "rules/stats/stat_registry.h"
#include "rules/units/unit_config_registry.h"
#include "state/items/item_codecs.h"

namespace Orvane::Testing {
namespace {

using namespace Battle;

// Against tier 2, armour blocks armour / (100 + armour) of a hit.
constexpr std::string_view BattleConfig = R"({
    "DamageParameters": {
        "TierMultiplier": 10, "TierPower": 2, "DivisionConstant": 60, "MaxDamagePercent": 0.75,
        "LowHealthArmorMultiplierHealthThreshold": 0.25, "LowHealthArmorMultiplier": 2,
        "FrontAngel": 90, "CriticalDamageMultiplier": 1.5, "DamageResistPercentFromEvasion": 0.5,
        "PvpDamageReduction": 0.4},
    "unitParametersAdditionalValue": {
        "FixedLifegainOnHitSplashMultiplier": 0.25, "FixedLifegainOnHitRangeMultiplier": 0.5},
    "KnockdownParameters": {"KnockdownTime": 3, "ResurrectHealthPercent": 0.3},
    "EnergyShieldConfigs": {
        "PassthroughPercent": 0.2, "EnableDecreaseShield": true, "DecreasePercent": 0.1, "DecreasePeriod": 1},
    "AttackSeriesTransitionTime": 0.3})";

// A bare member without braces around it, so that it can be spliced into both the class entry and
// the unit entry; it is not valid JSON on its own.
constexpr std::string_view PlainParameters = R"("BattleParameters": {"Health": 1000, "AttackSpeed": 1,
    "AttackDamageMultiplier": 1, "DamageResist": 1, "FrontResist": 1,
    "IncomingHealMultiplier": 1, "OutgoingHealMultiplier": 1})";

// The tier equals that of the unit in ConfigureCast. With the base value of 100, Type1 stands for
// 100 and Type2 for 200 before any other factor. Only Type1 may transit to the next attack.
constexpr std::string_view SwordEntry = R"({"1": {
    "Type": "Melee", "DamageType": 1, "Tier": 2, "Distance": 2, "TickCount": 1,
    "Damage": {"DefaultValue": {"BaseValue": 100}},
    "AttackSeriesParameters": {
        "AttackSeriesSequence": ["Type1", "Type2"],
        "AttackTypeConfigs": [
            {"Type": "Type1", "DamageMultiplier": 1, "CritChanceMultiplier": 1, "Timings": {
                "PrepareTime": 0.1, "CastTime": 0.1, "EndTime": 0.2, "GapTime": 0.2, "CanTransitToNextAttack": true}},
            {"Type": "Type2", "DamageMultiplier": 2, "CritChanceMultiplier": 1, "Timings": {
                "PrepareTime": 0.2, "CastTime": 0.2, "EndTime": 0.3, "GapTime": 0.3}}]}}})";

} // namespace

CombatTest::CombatTest(std::initializer_list<RegisterFunction> moreFolders)
    : ActingUnitTest({&Rules::RegisterBattleRuleTypes, &Rules::RegisterClassRuleTypes, &RegisterParameterTypes,
                      &RegisterEquipmentTypes, &RegisterWeaponTypes, &RegisterAttackTypes, &RegisterSkillTypes,
                      &RegisterDamageTypes, &RegisterHealingTypes}) {
    // The name takes the count of modules registered so far, which keeps several extra folders
    // apart: with 12 modules present, the next one is orvane.battle.12.
    for (const RegisterFunction folder : moreFolders) {
        TypeRegistry::AddModule(fmt::format("orvane.battle.{}", TypeRegistry::Modules().size()), folder);
    }
    State::RegisterItemCodecs();
    DefineNew<UnitBlueprintComponents>();
    ConfigureRules();
    ConfigureCast();
}

// The two singletons are given as one bare entry, the other registries as entries keyed by id.
// Those configured without JSON get no entries here, so a test that needs an effect or a skill has
// to supply it.
void CombatTest::ConfigureRules() {
    // At tier 2 these numbers give 60 + 10 * 2^2 = 100, the constant in the armour formula.
    // Changing the tier of the sword or the unit upsets the hits worked out from it.
    ConfigureSingleton<Rules::BattleConfigRegistry>(BattleConfig);
    ConfigureSingleton<Rules::OpponentLevelScaleRegistry>(
        R"({"IncomingDamageMultiplier": [1, 0.9, 0.7], "OutgoingDamageMultiplier": [1, 0.8, 3]})");
    Configure<Rules::UnitParameterRegistry>(R"({
        "1": {"Type": "MELEE_DAMAGE_MULTIPLIER", "Limit": {"UpperBound": 10}},
        "2": {"Type": "RANGE_DAMAGE_MULTIPLIER", "Limit": {"UpperBound": 10}},
        "3": {"Type": "ENERGY_DAMAGE_MULTIPLIER", "Limit": {"UpperBound": 10}}})");
    // The bonus parameters are the ids configured just above. The sword deals damage type 1, so
    // its bonus is parameter 1, the melee multiplier.
    Configure<Rules::DamageTypeRegistry>(
        R"({"1": {"DamageBonusParameter": 1}, "2": {"DamageBonusParameter": 2}, "3": {"DamageBonusParameter": 3}})");
    // The kind that InLocation gives its worlds.
    Configure<Rules::LocationKindRegistry>(R"({"1": {}})");
    Configure<Rules::EffectChainRegistry>();
    Configure<Rules::EffectConfigRegistry>();
    Configure<Rules::ElementalRegistry>();
    Configure<Rules::SkillRegistry>();
}

void CombatTest::ConfigureCast() {
    // Doubled braces come out of the format as single ones, and the lone pair takes the
    // parameters: the result is {"1": {"BattleParameters": {...}}}.
    Configure<Rules::ClassConfigRegistry>(fmt::format(R"({{"1": {{{}}}}})", PlainParameters));
    // Type 1 refers to the one entry of the unit type registry below.
    Configure<Rules::UnitConfigRegistry>(
        fmt::format(R"({{"1": {{"Type": 1, "UnitStartParameters": {{"Tier": 2}}, {}}}}})", PlainParameters));
    Configure<Rules::UnitTypeRegistry>(R"({"1": {}})");
    Configure<Rules::WeaponRegistry>(SwordEntry);
    Configure<Rules::ArmorRegistry>();
    Configure<Rules::ClassTalentConfigRegistry>();
    Configure<Rules::ItemModifierParameterMultipleRegistry>();
    Configure<Rules::ItemModifierParameterRegistry>();
    Configure<Rules::ItemModifierWeaponDamageTypeRegistry>();
    Configure<Rules::ItemParametersRegistry>();
    Configure<Rules::StatRegistry>();
}

// Returns the world it was given, so that Solo and Member can wrap the calls of the base class.
// Each call adds another entity with location parameters.
Ecs::World& CombatTest::InLocation(Ecs::World& world) {
    world.CreateEntityWith(LocationParameters{.LocationKindId = Core::LocationKindId(1)});
    return world;
}

// The class must be in the class registry, where ConfigureCast puts only id 1. Class, weapon and
// position are written before the first step, so the systems that handle the request find them in
// place.
Entity CombatTest::SpawnPlayer(Ecs::World& world, const Vector3& position, Core::ClassId classId) {
    const Entity player = world.Instantiate(world.Singleton<UnitBlueprints>().Player);
    world.Add<Self>(player);
    world.Write<LocalTransform>(player).Position = position;
    world.Set(player, Rules::ActiveClass{.Id = classId});
    world.Set(player, Rules::WeaponPreset{.Weapon1 = {.Id = Sword}});
    // The request is an entity of its own that refers to the player.
    world.CreateEntityWith(SpawnRequest{player}, Player{});
    Step(3);
    return player;
}

// The id goes on both the unit and its request. The default position is 2 away from a player at
// the default origin, which is exactly the Distance of the sword.
Entity CombatTest::SpawnUnit(Ecs::World& world, const Vector3& position, Core::UnitId unitId) {
    const Entity unit = world.Instantiate(world.Singleton<UnitBlueprints>().SelfUnit);
    world.Write<LocalTransform>(unit).Position = position;
    world.Set(unit, unitId);
    world.CreateEntityWith(SpawnRequest{unit}, unitId, AdditionalUnitLevel{});
    Step(2);
    return unit;
}

// The new preset replaces the old one whole: a weapon slot left out of it is not kept from before.
// It gets as many steps as a newly spawned player does.
void CombatTest::Equip(Ecs::World& world, Entity player, const Rules::WeaponPreset& preset) {
    world.Set(player, preset);
    Step(3);
}

// The attacker must already have its attack series and attack speed, so it has to be spawned and
// armed first. A null target makes a request without a target. No step is taken here.
void CombatTest::Attack(Ecs::World& world, Entity attacker, Entity target, Rules::SeriesAttackType type) {
    WeaponAttackTimeParameters times;
    // The timings come from the attacker's own series, not from the configuration: for the sword's
    // Type1 they are 0.1 to prepare, 0.1 to cast, 0.2 to end and a gap of 0.2.
    AttackSeriesUtils::Initialize(
        times, AttackSeriesUtils::GetSeriesAttackConfig(world.Get<AttackSeriesElement>(attacker), type).Timings);
    CommandBuffer commands;
    CombatActionUtils::CreateAttackRequest(commands, attacker, times, world.Get<AttackSpeedParameter>(attacker),
                                           {.HasTarget = !target.IsNull(), .Target = target, .SeriesAttackType = type});
    commands.Playback(world);
}

// Finds the new request by comparing the requests before and after the playback, for creating it
// through the buffer returns no entity here. With a pending before and a, b after, it returns b.
// The source of the hit must have IndividualRandomData.
Entity CombatTest::CreateHit(Ecs::World& world, const Hit& hit, const Ecs::Archetype& archetype) {
    const Query<With<DamageRequest>> requests(world);
    // Has to be taken before the playback, or the new request would count as an earlier one and be
    // erased below.
    const std::vector<Entity> earlier = requests.Entities();
    CommandBuffer commands;
    DamageUtils::CreateDamageRequest(commands, archetype, hit, world.Write<IndividualRandomData>(hit.Request.Source));
    commands.Playback(world);

    std::vector<Entity> created = requests.Entities();
    std::erase_if(created, [&](Entity request) { return Contains(earlier, request); });
    return FirstOf(created);
}

std::vector<Entity> CombatTest::ChainsIn(Ecs::World& world) {
    return Query<With<Core::EffectChainId>>(world).Entities();
}

// Ids stand in the order of ChainsIn, one for each chain, so a chain started twice appears twice:
// {7, 7, 9}.
std::vector<int> CombatTest::ChainIdsIn(Ecs::World& world) {
    std::vector<int> ids;
    for (const Entity chain : ChainsIn(world)) {
        ids.push_back(world.Get<Core::EffectChainId>(chain).Value);
    }
    return ids;
}

} // namespace Orvane::Testing
