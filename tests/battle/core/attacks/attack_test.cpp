/*
 * Orders attacks of a hero on a monster in a single world and checks the damage, the pause that
 * follows, the effect chains that start and what becomes of an attack that is refused or
 * interrupted. Apart from two tests that read computed times directly, the tests prepare
 * components, order an attack, step the world past the moment of the hit and then read health or
 * the enabled components. The monster starts with 1000 health; a plain Type1 takes 100 of it and a
 * Type2 200, which tells the hits apart.
 */
#include "battle/core/attacks/combat_action_utils.h"
#include "battle/core/effects/effect_source.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/weapons/attack_series.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/units/unit_config_registry.h"
#include "support/combat/combat_test_fixture.h"

namespace Orvane::Battle {
namespace {

using enum Rules::SeriesAttackType;

struct Attacks : Testing::CombatTest {
    bool IsCoolingDown() const { return world.IsEnabled<AttackCooldown>(hero); }

    Ecs::World& world = Solo();
    const Entity hero = SpawnPlayer(world);
    const Entity monster = SpawnUnit(world);
};

TEST(AttackCooldownTimes, CountFromTheCastUnlessTheSeriesMayGoOn) {
    ActionData action{.CastDuration = 0.5f, .EndDuration = 0.25f, .GapDuration = 0.125f};
    // Closed, the cooldown reaches back over the cast, 10 - 0.5 = 9.5, and lasts cast, end and gap
    // together: 0.5 + 0.25 + 0.125 = 0.875. The 2 has no effect here.
    const AttackCooldownRequest closed = CombatActionUtils::CreateCooldown(action, {10}, 2);
    EXPECT_EQ(std::pair(closed.StartTime, closed.Cooldown), std::pair(9.5f, 0.875f));
    action.CanTransitToNextAttack = true;
    const AttackCooldownRequest open = CombatActionUtils::CreateCooldown(action, {10}, 2);
    // Open, it is put off by the 2, to 10 + 2 = 12, and leaves out the cast: 0.25 + 0.125 = 0.375.
    // These fractions are exact in binary, so EXPECT_EQ will do.
    EXPECT_EQ(std::pair(open.StartTime, open.Cooldown), std::pair(12.0f, 0.375f));
}

TEST_F(Attacks, ASeriesFlowsAndThenPauses) {
    Attack(world, hero, monster, Type1);
    StepFor(0.4);
    EXPECT_EQ(HealthOf(world, monster), 900);
    EXPECT_FALSE(IsCoolingDown());

    // The first attack's pause would begin while this one prepares.
    Attack(world, hero, monster, Type2);
    StepFor(0.3);
    EXPECT_EQ(HealthOf(world, monster), 700);
    StepFor(0.66);
    EXPECT_TRUE(IsCoolingDown());
    StepFor(0.1);
    EXPECT_FALSE(IsCoolingDown());
}

TEST_F(Attacks, ASeriesLeftUnfinishedPausesLateAndNothingHitsMeanwhile) {
    Attack(world, hero, {}, Type1);
    StepFor(0.46);
    EXPECT_FALSE(IsCoolingDown());
    StepFor(0.1);
    EXPECT_TRUE(IsCoolingDown());

    Attack(world, hero, monster, Type1);
    // An attack ordered during the pause is dropped, not queued: a second later the monster is
    // unhurt and neither component of the attack is enabled.
    StepFor(1);
    EXPECT_EQ(HealthOf(world, monster), 1000);
    EXPECT_FALSE(world.IsEnabled<AttackCastRequest>(hero) || world.IsEnabled<AttackActionParameters>(hero));
}

TEST_F(Attacks, SpeedShortensAllFourTimes) {
    SetParameter<AttackSpeedParameter>(world, hero, 2);
    Attack(world, hero, monster, Type2);
    const ActionRequest& request = world.Get<ActionRequest>(hero);
    // At speed 2 both are half of 0.7 and 0.3, which add up to the 1 s after which the pause of a
    // Type2 ends in ASeriesFlowsAndThenPauses.
    EXPECT_FLOAT_EQ(CombatActionUtils::GetAnimationTime(request), 0.35f);
    EXPECT_FLOAT_EQ(request.GapDuration, 0.15f);
    EXPECT_EQ(request.InterruptMask, 159);
}

TEST_F(Attacks, OneWithoutAnyDurationStillHitsOnce) {
    world.Write<AttackSeriesElement>(hero)[0].Timings = {};
    Attack(world, hero, monster);
    StepFor(0.5);
    EXPECT_EQ(HealthOf(world, monster), 900);
}

TEST_F(Attacks, AnInterruptedOneCostsNothing) {
    Attack(world, hero, monster, Type2);
    Step(3);
    world.SetEnabled<InterruptActionRequest>(hero, true);
    // A Type2 lands within 0.3 s, so the hit would have shown by now had the interruption not
    // stopped it.
    StepFor(0.4);
    EXPECT_EQ(HealthOf(world, monster), 1000);
    EXPECT_FALSE(IsCoolingDown() || world.IsEnabled<AttackCastRequest>(hero));
}

TEST_F(Attacks, TheTargetsReductionCountsAgainstTheCriticalChance) {
    SetParameter<CriticalChanceParameter>(world, hero, 1);
    SetParameter<CriticalChanceReductionParameter>(world, monster, 1);
    Attack(world, hero, monster);
    // Chance 1 less reduction 1 leaves 0; a critical hit would have left 850.
    StepFor(0.3);
    EXPECT_EQ(HealthOf(world, monster), 900);
}

TEST_F(Attacks, ASplashHitsTheOtherLivingEnemiesInTheCone) {
    // Seen from the origin, with the limit at a squared distance of 36, beside is at 13 and about
    // 34 degrees off to one side, and far is at 49. The fallen unit mirrors beside, so nothing but
    // its KnockdownTag spares it.
    const Entity beside = SpawnUnit(world, {2, 0, 3});
    const Entity behind = SpawnUnit(world, {0, 0, -2});
    const Entity far = SpawnUnit(world, {0, 0, 7});
    const Entity fallen = SpawnUnit(world, {-2, 0, 3});
    const Entity partner = SpawnPlayer(world, {0, 0, 4});
    world.Add<KnockdownTag>(fallen);
    WeaponParameters& weapon = world.Write<WeaponParameters>(hero)[0];
    weapon.SplashAngle = 90;
    weapon.SplashDistanceSq = 36;
    weapon.SplashDamageMultiplier = 0.25f;

    Attack(world, hero, monster, Type2);
    StepFor(0.4);
    EXPECT_EQ(HealthOf(world, monster), 800);
    // The splash is a quarter of the 200, so 50. The monster takes no splash on top, or it would
    // stand at 750.
    EXPECT_EQ(HealthOf(world, beside), 950);
    for (const Entity spared : {behind, far, fallen, partner}) {
        EXPECT_EQ(HealthOf(world, spared), 1000);
    }
}

TEST_F(Attacks, AHitStartsTheChainOfTheSeriesAndThoseThatAreDrawn) {
    Configure<Rules::EffectChainRegistry>(R"({"5": {}, "6": {}, "7": {}})");
    world.Write<AttackSeries>(hero).EffectChainId = Core::EffectChainId(7);
    // The second value is the chance: -1 rules a chain out and 1 makes it certain.
    world.Write<AdditionalEffectBufferElement>(hero) = {{Core::EffectChainId(5), -1}, {Core::EffectChainId(6), 1}};
    SetParameter<CriticalChanceParameter>(world, hero, 1);

    Attack(world, hero, {});
    StepFor(0.3);
    EXPECT_TRUE(ChainsIn(world).empty());

    Attack(world, hero, monster);
    StepFor(0.3);
    ASSERT_EQ(ChainIdsIn(world), (std::vector{7, 6}));
    const Entity chain = ChainsIn(world)[1];
    // The chain gets the damage before the critical factor, 100 and not 150; CritTag passes the
    // critical on separately.
    EXPECT_EQ(world.Get<EffectSource>(chain).DamageMultiplier, 100);
    EXPECT_EQ(world.Get<EffectTarget>(chain).Entity, monster);
    EXPECT_EQ(world.Get<Core::DamageTypeId>(chain), Slashing);
    EXPECT_TRUE(world.Has<CritTag>(chain));
}

// A unit starts its series where its configuration does: its first attack is a Type1 with that attack's own chain.
TEST_F(Attacks, AUnitsVeryFirstAttackStartsTheChainOfItsKind) {
    Configure<Rules::EffectChainRegistry>(R"({"7": {}, "8": {}})");
    Configure<Rules::UnitConfigRegistry>(R"({"2": {"Type": 1, "DamageType": 1, "UnitStartParameters": {"Tier": 2},
        "BattleParameters": {"Health": 1000, "AttackSpeed": 1, "AttackDamageMultiplier": 1, "DamageResist": 1,
            "FrontResist": 1, "IncomingHealMultiplier": 1, "OutgoingHealMultiplier": 1},
        "WeaponParameters": {"BaseDamage": 50, "Distance": 2, "TickCount": 1, "WeaponType": "Melee", "Tier": 2},
        "AttackSeriesParameters": {"AttackSeriesSequence": ["Type1", "Type2"], "AttackTypeConfigs": [
            {"Type": "Type2", "DamageMultiplier": 2, "EffectChainId": 8},
            {"Type": "Type1", "DamageMultiplier": 1, "EffectChainId": 7,
             "Timings": {"PrepareTime": 0.1, "CastTime": 0.1, "EndTime": 0.1}}]}}})");
    // The sequence decides which attack comes first, not the order of the entries: Type2 is listed
    // first, yet the unit starts with chain 7 of Type1. The registry has to be configured before
    // this spawn, which uses it.
    const Entity biter = SpawnUnit(world, {0, 0, -2}, Core::UnitId(2));
    EXPECT_EQ(world.Get<AttackSeries>(biter).EffectChainId, Core::EffectChainId(7));
    EXPECT_EQ(world.Get<AttackSeries>(monster).EffectChainId, Core::EffectChainId());

    Attack(world, biter, hero, Type1);
    StepFor(0.3);
    ASSERT_EQ(ChainIdsIn(world), std::vector{7});
    EXPECT_EQ(world.Get<EffectTarget>(ChainsIn(world)[0]).Entity, hero);
}

} // namespace
} // namespace Orvane::Battle
