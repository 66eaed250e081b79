/*
 * Equips a hero with pairs of weapons and reads back what that leaves on the hero: weapon
 * parameters, attack series, effects, skills and health. Values such as damage and series length
 * are kept per slot, while timings follow the weapon in hand and effects follow the first slot.
 * Tests register their extra rules before the Equip that is to use them, and equip again to see
 * that what the earlier weapons gave is taken back.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/skills/skill_utils.h"
#include "battle/core/weapons/attack_series_utils.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_talent_config_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_parameters_registry.h"
#include "support/combat/combat_test_fixture.h"

namespace Orvane::Battle {
namespace {

constexpr Rules::WeaponSlot Bow{.Id = Core::WeaponId(2), .ElementalId = Core::ElementalId(1)};
constexpr Rules::WeaponSlot Staff{.Id = Core::WeaponId(3)};

struct Weapons : Testing::CombatTest {
    Weapons() {
        // The bow has a value for nearly everything the tests read. The staff has little more than
        // a skill, so it shows what a weapon gets by default.
        Configure<Rules::WeaponRegistry>(R"({
            "2": {"Type": "Range", "DamageType": 2, "Tier": 5, "Distance": 8, "SplashDelta": 1, "SkillId": 1,
                  "Damage": {"DefaultValue": {"BaseValue": 30}}, "Effects": [{"ChainId": 5, "Chance": 0.5}],
                  "AttackSeriesParameters": {"AttackSeriesSequence": ["Type1", "Effect", "Type1"], "AttackTypeConfigs": [
                      {"Type": "Type1", "DamageMultiplier": 3, "Timings": {"PrepareTime": 0.5}}]}},
            "3": {"Type": "Range", "SkillId": 2}})");
        Configure<Rules::SkillRegistry>(
            R"({"1": {"UsableWithWeapon": "Range", "SkillParameters": {"Cooldown": 8}}, "2": {}, "3": {}})");
        Configure<Rules::ElementalRegistry>(R"({"1": {"ElementalType": "Cold"}})");
    }

    std::vector<int> SkillIds() const {
        std::vector<int> ids;
        for (const ActiveSkill& skill : world.Get<ActiveSkill>(hero)) {
            // The two buffers run in parallel: entry n of the masks must belong to skill n. The id
            // is pushed after the check, so the count of ids is the current index.
            EXPECT_EQ(world.Get<ActiveSkillBlockerMask>(hero)[CountOf(ids)].Id, skill.Id);
            ids.push_back(skill.Id.Value);
        }
        return ids;
    }

    // Members are initialised before the constructor's body runs, so the hero is spawned before
    // the registries above are configured. The world must stay declared ahead of the hero, who is
    // spawned in it.
    Ecs::World& world = Solo();
    const Entity hero = SpawnPlayer(world);
    const Rules::WeaponSlot sword{.Id = Sword};
};

TEST_F(Weapons, ANewPresetFillsBothSlotsAndStartsOnTheFirst) {
    Configure<Rules::ItemModifierWeaponDamageTypeRegistry>(R"({"9": {"DamageType": 3}})");
    Configure<Rules::ItemParametersRegistry>(R"({"2": {"Bonuses": [
        {"ParameterType": "MAX_HEALTH", "ParameterValue": {"DefaultValue": {"BaseValue": 50}}}]}})");
    Rules::WeaponSlot enchanted = Bow;
    enchanted.Modifiers.Modifier0.Id = Core::ItemModifierId(9);
    // Starts from the second slot, so that the return to Main is something Equip has to do.
    world.Set(hero, Rules::WeaponPresetIndex::Secondary);
    Equip(world, hero, {Staff, enchanted});

    EXPECT_EQ(world.Get<Rules::WeaponPresetIndex>(hero), Rules::WeaponPresetIndex::Main);
    // The staff has no series with an Effect attack in it, which leaves the multiplier at 0.
    EXPECT_EQ(world.Get<WeaponParameters>(hero)[0].EffectDamageMultiplier, 0);
    const WeaponParameters& bow = world.Get<WeaponParameters>(hero)[1];
    // Distances are stored squared: 8 gives 64, and 8 plus a SplashDelta of 1 gives 81.
    EXPECT_EQ(std::tuple(bow.Damage, bow.DistanceSq, bow.SplashDistanceSq), std::tuple(30.0f, 64.0f, 81.0f));
    // Modifier 9 replaces the bow's own damage type 2 with 3, for its skill as well.
    EXPECT_EQ(std::tuple(bow.DamageType.Value, bow.WeaponSkillDamageType.Value, bow.ElementalId.Value),
              std::tuple(3, 3, 1));
    // Two attacks of 3 in half a second, over a sequence of three.
    EXPECT_FLOAT_EQ(bow.EffectDamageMultiplier, 4);
    EXPECT_EQ(world.Get<TierParameter>(hero)[1].Value, 5);
    // The hero's 1000 plus the bow's 50, although the bow is in the second slot.
    EXPECT_EQ(world.Get<MaxHealthParameter>(hero).Value, 1050);
}

// A second weapon's bonus counts while it is carried and goes with it, also when it leaves no weapon in hand.
TEST_F(Weapons, ASecondWeaponTakenOffTakesItsBonusAway) {
    Configure<Rules::ItemParametersRegistry>(R"({"2": {"Bonuses": [
        {"ParameterType": "MAX_HEALTH", "ParameterValue": {"DefaultValue": {"BaseValue": 50}}}]}})");
    for (const Rules::WeaponSlot& first : {Staff, Rules::WeaponSlot()}) {
        SCOPED_TRACE(first.Id.Value);
        Equip(world, hero, {first, Bow});
        EXPECT_EQ(world.Get<MaxHealthParameter>(hero).Value, 1050);
        // The second slot is left empty here, and in the second round both are.
        Equip(world, hero, {first});
        EXPECT_EQ(world.Get<MaxHealthParameter>(hero).Value, 1000) << "the bow taken off still counts";
    }
}

TEST_F(Weapons, TheSeriesAndItsTimingsAreThoseOfTheWeaponInHand) {
    // Held by reference, so the checks below read the current timings after each change.
    const WeaponAttackTimeParameters& times = world.Get<WeaponAttackTimeParameters>(hero);
    Equip(world, hero, {sword, Bow});
    EXPECT_EQ(world.Get<AttackSeriesLength>(hero)[0].Value, 2);
    EXPECT_EQ(world.Get<AttackSeriesLength>(hero)[1].Value, 3);
    EXPECT_EQ(times.PrepareTime, 0.1f);

    world.Set(hero, Rules::WeaponPresetIndex::Secondary);
    Step();
    // Element 1 of the bow's sequence of Type1, Effect, Type1. With the sword still in hand, this
    // buffer would hold the sword's series.
    EXPECT_EQ(world.Get<AttackSeriesTypeElement>(hero)[1].SeriesAttackType, Rules::SeriesAttackType::Effect);
    EXPECT_EQ(times.PrepareTime, 0.5f);

    // The bow has timings for Type1 alone. A type without them must fall back to the defaults and
    // not keep the 0.5 from before.
    world.Write<AttackSeries>(hero).AttackSeriesType = Rules::SeriesAttackType::Type2;
    Step();
    EXPECT_EQ(times, WeaponAttackTimeParameters());

    // 10 + 0.5 + 1 + 2 = 13.5. When the next attack may follow at once, the end duration is left
    // out: 10 + 0.5 = 10.5.
    EXPECT_EQ(AttackSeriesUtils::CalculateResetTime({.EndDuration = 1, .GapDuration = 2}, 10, 0.5f), 13.5f);
    EXPECT_EQ(AttackSeriesUtils::CalculateResetTime({.EndDuration = 1, .CanTransitToNextAttack = true}, 10, 0.5f),
              10.5f);
}

TEST_F(Weapons, EffectsFollowTheFirstSlotAndTheTalentsThatSuitIt) {
    Configure<Rules::ClassConfigRegistry>(R"({"2": {"BattleParameters": {"Health": 1000}, "TalentIds": [1, 2, 3]}})");
    // Talent 1 suits melee weapons, talent 2 suits all, and talent 3 suits all but has no effect
    // to give.
    Configure<Rules::ClassTalentConfigRegistry>(R"({
        "1": {"RequiredWeaponType": "Melee", "WeaponEffect": {"ChainId": 6}},
        "2": {"RequiredWeaponType": "Everything", "WeaponEffect": {"ChainId": 7}},
        "3": {"RequiredWeaponType": "Everything"}})");
    world.Set(hero, Rules::ActiveClass{.Id = Core::ClassId(2)});
    using Effects = std::vector<std::pair<int, Rules::ElementalType>>;
    const auto effectsOf = [&](const Rules::WeaponPreset& preset) {
        Equip(world, hero, preset);
        Effects effects;
        for (const AdditionalEffectBufferElement& effect : world.Get<AdditionalEffectBufferElement>(hero)) {
            effects.emplace_back(effect.EffectChainId.Value, effect.ElementalType);
        }
        return effects;
    };
    using enum Rules::ElementalType;
    // Chain 5 is the bow's own and 7 comes from talent 2. Both take the Cold of the bow's
    // elemental, the talent's effect included.
    EXPECT_EQ(effectsOf({Bow, sword}), (Effects{{5, Cold}, {7, Cold}}));
    // Elemental 404 is not in the registry, which gives None and no failure. The bow's chain 5 is
    // absent because the bow is now second.
    EXPECT_EQ(effectsOf({{.Id = Sword, .ElementalId = Core::ElementalId(404)}, Bow}), (Effects{{6, None}, {7, None}}));
}

TEST_F(Weapons, GrantTheirSkillsOnceAndOnCooldown) {
    // This skill has another source, so it must survive the weapon changes below.
    SkillUtils::AddSkill(world, hero, Core::SkillId(3), SkillSource::Class);
    // Two bows share skill 1, which is granted once and starts out blocked by its cooldown.
    Equip(world, hero, {Bow, Bow});
    EXPECT_EQ(SkillIds(), (std::vector{3, 1}));
    EXPECT_EQ(world.Get<ActiveSkill>(hero)[1].BlockMask, SkillBlockFlags::Cooldown);

    Equip(world, hero, {Staff, Bow});
    // Skill 1 keeps its place because the bow is still carried, and the staff's skill goes to the
    // end even though the staff is in the first slot.
    EXPECT_EQ(SkillIds(), (std::vector{3, 1, 2}));
    // Skill 2 has no cooldown configured, so skill 1 holds the one entry.
    EXPECT_EQ(world.Get<SkillCooldown>(hero).Count(), 1);

    // The sword brings no skill, and both weapon skills go.
    Equip(world, hero, {sword});
    EXPECT_EQ(SkillIds(), std::vector{3});
}

} // namespace
} // namespace Orvane::Battle
