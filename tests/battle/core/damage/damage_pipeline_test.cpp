/*
 * Sends hits through the damage pipeline of a single world and compares the outcome with amounts
 * worked out by hand. Many tests change the shared hit or the parameters of the two units, create
 * the hit, step once and read the resulting changes of health, which are cleared again so that one
 * hit does not weigh on the next. Others let health fall or rise for real, through an attack or a
 * heal. The last ones follow the energy shield, which decays by the server time.
 */
#include "battle/core/effects/effect_buffer_element.h"
#include "battle/core/effects/effect_source.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/match/location_auto_balance.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/world/server_time_provider.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_relation.h"
#include "rules/battle/elemental_registry.h"
#include "rules/battle/equipment_presets.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/armor_registry.h"
#include "rules/units/unit_config_registry.h"
#include "support/combat/combat_test_fixture.h"

namespace Orvane::Battle {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct Damage : Testing::CombatTest {
    template <class Parameter>
    void Give(Entity unit, float value) {
        SetParameter<Parameter>(world, unit, value);
    }

    // The changes of health that the pending hits come to. They are taken away, so that no health is lost.
    std::vector<HealthChangeRequestElement> Resolve() {
        Step();
        const auto changes = world.Get<HealthChangeRequestElement>(hit.Request.Target).Span();
        std::vector<HealthChangeRequestElement> result(changes.begin(), changes.end());
        world.Write<HealthChangeRequestElement>(hit.Request.Target).Clear();
        // A hit has to be used up in the step that resolves it, whatever came of it; a request
        // left over would count again in the next call.
        EXPECT_TRUE(Query<With<DamageRequest>>(world).IsEmpty());
        return result;
    }

    // Reads the first change alone, so it gives the whole damage just for a hit of one tick.
    // Damage is a positive Delta, and 0 also stands for no change at all.
    float Resolved() {
        const auto changes = Resolve();
        return changes.empty() ? 0 : changes.front().Delta;
    }

    float Dealt() {
        CreateHit(world, hit);
        return Resolved();
    }

    HealthChangeType ShownAs() {
        CreateHit(world, hit);
        return At(Resolve(), 0).HealthChangeType;
    }

    Ecs::World& world = Solo();
    const Entity player = SpawnPlayer(world);
    const Entity monster = SpawnUnit(world);
    Hit hit{.Request = {.DamageRaw = 100, .Target = player, .Source = monster, .TickCount = 1}};
};

TEST_F(Damage, OfASeriesIsWhatIsWorkedOutByHand) {
    Configure<Rules::UnitConfigRegistry>(R"({"2": {
        "Type": 1, "DamageType": 1, "UnitStartParameters": {"Level": 1, "Tier": 2},
        "BattleParameters": {"Health": 500, "AttackSpeed": 1, "AttackDamageMultiplier": 1.2,
            "WeaponMeleeDamageMultiplier": 0.25, "CriticalChance": 1, "CriticalDamageAdditionalMultiplier": 0.5},
        "WeaponParameters": {"BaseDamage": 100, "TickCount": 1},
        "AttackSeriesParameters": {"AttackTypeConfigs": [
            {"Type": "Type1", "DamageMultiplier": 1, "Timings": {"PrepareTime": 0.1, "CanTransitToNextAttack": true}},
            {"Type": "Type2", "DamageMultiplier": 2, "CritChanceMultiplier": 1, "Timings": {"PrepareTime": 0.1}}]}}})");
    Configure<Rules::ClassConfigRegistry>(
        R"({"2": {"BattleParameters": {"Health": 800, "DamageResist": 1.2, "FrontResist": 0.25}}})");
    Configure<Rules::ArmorRegistry>(R"({"1": {"Armor": {"DefaultValue": {"BaseValue": 100}}}})");
    const Entity guard = SpawnPlayer(world, {10, 0, 0}, Core::ClassId(2));
    world.Write<Rules::ArmorPreset>(guard).Body.Id = Core::ArmorId(1);
    // The far NextTickTime keeps the shield from decaying, so its 20 are whole when the hit lands.
    world.Set(guard, EnergyShieldParameter{.Value = 20, .NextTickTime = 1000});
    const Entity ogre = SpawnUnit(world, {10, 0, 2}, Core::UnitId(2));

    // 100 x 1.2 (attack) x 1.25 (melee) x 0.8 (resist) x 0.5 (armour) x 0.75 (front) x 0.8 (level) = 36.
    // A fifth, 7.2, passes the shield, which holds 20 of the other 28.8.
    Attack(world, ogre, guard);
    // The ogre's critical chance is 1, but Type1 sets no CritChanceMultiplier, so this attack is
    // not critical; Type2 sets it to 1 and is.
    StepFor(0.2);
    EXPECT_NEAR(HealthOf(world, guard), 800 - 16, 0.001);
    EXPECT_EQ(world.Get<EnergyShieldParameter>(guard).Value, 0);

    // Twice the damage, and critical for 1.5 + 0.5 times that: 144.
    Attack(world, ogre, guard, Rules::SeriesAttackType::Type2);
    StepFor(0.2);
    EXPECT_NEAR(HealthOf(world, guard), 784 - 144, 0.001);

    // Evaded: half of 36.
    Give<EvasionParameter>(guard, 1);
    Attack(world, ogre, guard);
    StepFor(0.2);
    EXPECT_NEAR(HealthOf(world, guard), 640 - 18, 0.001);
}

TEST_F(Damage, IsSplitIntoTicks) {
    hit.Request.TickCount = 4;
    hit.Request.Duration = 2;
    CreateHit(world, hit);
    const auto ticks = Resolve();
    ASSERT_EQ(ticks.size(), 4);
    // Four ticks share the 100 and the 2 s: 25 each, 2 / 4 = 0.5 s apart.
    for (int tick = 0; tick < 4; ++tick) {
        EXPECT_EQ(ticks[tick].Delta, 25);
        EXPECT_NEAR(ticks[tick].EndTickTime - ticks[0].EndTickTime, 0.5 * tick, 1e-9);
    }

    // No ticks means no damage, not a division by zero.
    hit.Request.TickCount = 0;
    EXPECT_EQ(Dealt(), 0);
}

TEST_F(Damage, NeedsItsSourceToTheEnd) {
    CreateHit(world, hit);
    // The hit is still pending when its source goes, and it is dropped without loss to the player.
    world.DestroyEntity(monster);
    Step();
    EXPECT_TRUE(Resolve().empty());
    EXPECT_EQ(HealthOf(world, player), 1000);
}

TEST_F(Damage, GetsAGeneratorOfItsOwn) {
    world.Set(monster, IndividualRandomData{{1}});
    const Entity first = CreateHit(world, hit);
    const Entity second = CreateHit(world, hit);
    // A hit is seeded with the attacker's state less one, and that state then moves on: xorshift
    // takes 1 to 270369 and that to 67634689. Two hits of one attacker thus get different
    // generators, and the same starting state gives the same ones again.
    EXPECT_EQ(world.Get<IndividualRandomData>(first).Value, XorshiftRandom::FromIndex(0));
    EXPECT_EQ(world.Get<IndividualRandomData>(second).Value, XorshiftRandom::FromIndex(270369 - 1));
    EXPECT_EQ(world.Get<IndividualRandomData>(monster).Value.State, 67634689u);
}

TEST_F(Damage, IsBlockedUnlessSelfInflicted) {
    BlockerUtils::AddBlocker<DamageBlocker>(world, player, BlockerSource::Resurrect);
    EXPECT_EQ(Dealt(), 0);
    hit.Request.Source = player;
    // A unit's hit on itself passes the blocker that stopped the monster's; it comes to 60 here.
    EXPECT_FLOAT_EQ(Dealt(), 60);
}

TEST_F(Damage, IsCriticalOrEvaded) {
    hit.IsCritical = true;
    EXPECT_EQ(ShownAs(), HealthChangeType::CriticalDamage);
    Give<EvasionParameter>(player, 1);
    EXPECT_EQ(ShownAs(), HealthChangeType::Evasion);
    // An evaded critical is shown as evaded but keeps its critical factor: 100 x 1.5 / 2 = 75.
    EXPECT_EQ(Dealt(), 75);
    hit.IgnoreEvasion = true;
    EXPECT_EQ(Dealt(), 150);
    // Without this component on the attacker the whole critical bonus is gone, not just the
    // additional part.
    world.Remove<CriticalDamageAdditionalMultiplierParameter>(monster);
    EXPECT_EQ(Dealt(), 100);
}

TEST_F(Damage, FollowsTheAttackersMultipliers) {
    Give<SkillPowerMultiplierParameter>(monster, 2);
    Give<MeleeDamageMultiplierParameter>(monster, 0.5f);
    Give<EnergyDamageMultiplierParameter>(monster, -0.5f);
    EXPECT_EQ(Dealt(), 100);
    hit.SkillId = Core::SkillId(1);
    hit.DamageType = Core::DamageTypeId(3);
    // The skill doubles the damage, and neither the melee nor the energy value touches damage type
    // 3. Slashing then brings in melee, 100 x 2 x 1.5 = 300, and the class value of -0.5 halves
    // that.
    EXPECT_EQ(Dealt(), 200);
    hit.DamageType = Slashing;
    EXPECT_EQ(Dealt(), 300);
    Give<ClassWeaponDamageParameter>(monster, -0.5f);
    EXPECT_EQ(Dealt(), 150);

    // 2 % for each of the 50 percents that are missing.
    Give<DamageFromMissingHealthMultiplierParameter>(monster, 0.02f);
    world.Set(monster, HealthParameter{500});
    EXPECT_FLOAT_EQ(Dealt(), 300);

    hit.Request.DamagePure = 7;
    // A factor that is negative or NaN wipes out the raw part, rather than healing the target or
    // spoiling its health. The pure 7 still gets through.
    for (const float useless : {-0.5f, NaN}) {
        Give<AttackDamageMultiplierParameter>(monster, useless);
        EXPECT_EQ(Dealt(), 7);
    }
}

TEST_F(Damage, IsHarderOnATargetUnderARelatedEffect) {
    const Rules::EffectRelation relation{
        .Type = Rules::EffectRelationType::ByType, .EffectType = Rules::EffectType::StunTag, .MaxLevel = 1, .Value = 3};
    // MaxLevel 1 leaves out the effect of level 2, so the damage stays 100; at level 1 it is 100 x
    // 3.
    for (const auto [level, expected] : {std::pair<std::uint8_t, float>(2, 100), {1, 300}}) {
        world.Write<EffectBufferElement>(player).Add({.EffectType = Rules::EffectType::StunTag, .Level = level});
        world.Add(CreateHit(world, hit), relation);
        EXPECT_EQ(Resolved(), expected);
    }
}

TEST_F(Damage, MayIgnoreAResistanceButNoVulnerability) {
    const struct {
        float Resist;
        bool IsIgnored;
        float Expected;
    } cases[] = {{1.25f, false, 75}, {2.5f, false, 0}, {1.5f, true, 100}, {0.5f, true, 150}};
    // The factor is 2 less the resistance, but not below 0: 1.25 gives 0.75, and 2.5 gives 0
    // instead of -0.5. Ignoring resistance matters above 1 alone, so 1.5 lets all 100 through
    // while 0.5 still adds half.
    for (const auto& [resist, isIgnored, expected] : cases) {
        Give<DamageResistParameter>(player, resist);
        hit.Request.IgnoreDamageResist = isIgnored;
        EXPECT_EQ(Dealt(), expected) << resist;
    }
}

TEST_F(Damage, IsLessenedByThePlayersArmour) {
    // Armour A leaves 100 / (100 + A) of the damage, so 25 gives 80. The multiplier is added to 1:
    // 25 x (1 + 3) = 100 gives 50. At 250 health the divisor is 275, so the same armour counts as
    // 175. Even a huge armour lets a quarter through.
    Give<ArmorParameter>(player, 25);
    EXPECT_FLOAT_EQ(Dealt(), 80);
    Give<ArmorMultiplierParameter>(player, 3);
    EXPECT_FLOAT_EQ(Dealt(), 50);
    world.Set(player, HealthParameter{250});
    EXPECT_FLOAT_EQ(Dealt(), 100 * 100 / 275.0f);
    Give<ArmorParameter>(player, 1e6f);
    EXPECT_FLOAT_EQ(Dealt(), 25);

    Give<ArmorParameter>(monster, 100);
    // With the monster as the target, its armour does not count.
    std::swap(hit.Request.Source, hit.Request.Target);
    EXPECT_EQ(Dealt(), 100);
}

TEST_F(Damage, IsResistedFromTheFrontOnly) {
    Give<FrontResistParameter>(player, 0.75f);
    const auto dealtFrom = [&](float degrees) {
        // The player turns while the monster stays put. The checks place the edge of the front
        // between 44 and 46 degrees to the side; inside it, 1 - 0.75 = 0.25 of the damage is left.
        world.Write<LocalTransform>(player).Rotation = RotationAround(Axis::Up, degrees);
        return Dealt();
    };
    EXPECT_EQ(dealtFrom(44), 25);
    EXPECT_EQ(dealtFrom(-46), 100);
    EXPECT_EQ(dealtFrom(180), 100);
    BlockerUtils::AddBlocker<FrontDamageResistBlocker>(world, player, BlockerSource::Action);
    EXPECT_EQ(dealtFrom(0), 100);
}

TEST_F(Damage, IsScaledByTheOpponentsLevelPurePartIncluded) {
    hit.Request.DamagePure = 100;
    world.Set(player, LocationAutoBalance{.AdditionalOpponentLevel = 1});
    // Raw and pure damage make 200 together, and the level factor covers both: 0.8 here, 3 once
    // the monster has level 50, and 0.7 with the roles swapped. IgnoreAutoBalanceTag leaves the
    // 200 as they are.
    EXPECT_FLOAT_EQ(Dealt(), 160);
    world.Set(monster, LevelParameter{50});
    EXPECT_FLOAT_EQ(Dealt(), 600);
    CreateHit(world, hit, DamageUtils::CreateDamageArchetype<IgnoreAutoBalanceTag>());
    EXPECT_EQ(Resolved(), 200);
    std::swap(hit.Request.Source, hit.Request.Target);
    EXPECT_FLOAT_EQ(Dealt(), 140);
}

TEST_F(Damage, ExplodesByChance) {
    Configure<Rules::EffectChainRegistry>(R"({"5": {}})");
    Give<AttackExplosionChanceParameter>(monster, 1);
    // Counts the chains that exist in the world, not those of the latest hit, so an unchanged 1
    // further down means that no new one was started.
    const auto explosions = [&] {
        CreateHit(world, hit, DamageUtils::CreateDamageArchetype<AttackExplosionTag>());
        Resolve();
        return ChainsIn(world).size();
    };
    // A chance of 1 is not enough while the weapon names no chain.
    EXPECT_EQ(explosions(), 0);

    world.Write<WeaponParameters>(monster)[0].AttackExplosionEffectChainId = Core::EffectChainId(5);
    hit.IsCritical = true;
    ASSERT_EQ(explosions(), 1);
    const Entity chain = ChainsIn(world)[0];
    EXPECT_EQ(world.Get<EffectSource>(chain).DamageMultiplier, 100);
    EXPECT_EQ(world.Get<EffectSource>(chain).TeamId, -1);
    EXPECT_EQ(world.Get<EffectTarget>(chain).Entity, player);
    EXPECT_TRUE(world.Has<CritTag>(chain) && world.Has<Self>(chain));

    // Skills have a multiplier of 0 here.
    hit.SkillId = Core::SkillId(1);
    EXPECT_EQ(explosions(), 1);
    hit.SkillId = {};
    BlockerUtils::AddBlocker<DamageBlocker>(world, player, BlockerSource::Resurrect);
    EXPECT_EQ(explosions(), 1);
}

TEST_F(Damage, OfAnElementalCriticalStartsTheChainOfTheTier) {
    Configure<Rules::EffectChainRegistry>(R"({"5": {}, "6": {}})");
    Configure<Rules::ElementalRegistry>(R"({"1": {"CriticalDamage": {"HealthChangeIndicatorId": 8}},
        "2": {"CriticalDamage": {"HealthChangeIndicatorId": 9, "TierToEffect": [5, 6]}}})");
    Give<CriticalDamageAdditionalMultiplierParameter>(monster, 0.25f);
    Give<AttackDamageMultiplierParameter>(monster, 2);
    hit.IsCritical = true;
    // Element 1 has an indicator but no effects, so chain 6 comes from element 2 alone. It carries
    // 100 x 0.25 = 25, the additional critical part of the raw damage; the attack multiplier of 2
    // is left out.
    for (const int elemental : {1, 2}) {
        hit.Request.ElementalId = Core::ElementalId(elemental);
        CreateHit(world, hit);
        EXPECT_EQ(At(Resolve(), 0).CustomIndicatorId.Value, 7 + elemental);
    }
    ASSERT_EQ(ChainIdsIn(world), std::vector{6});
    EXPECT_EQ(world.Get<EffectSource>(ChainsIn(world)[0]).DamageMultiplier, 25);
}

TEST_F(Damage, GivesFixedLifeEvenWhenBlocked) {
    Give<FixedLifegainParameter>(monster, 40);
    Give<OutgoingHealMultiplierParameter>(monster, 3);
    world.Set(monster, HealthParameter{500});
    BlockerUtils::AddBlocker<DamageBlocker>(world, player, BlockerSource::Resurrect);
    hit.EnableLifegain = true;
    CreateHit(world, hit);
    Step(3);
    // Neither the blocked damage nor the heal multiplier of 3 changes the fixed 40.
    EXPECT_EQ(HealthOf(world, monster), 540);

    hit.Request.WeaponType = Rules::WeaponType::Range;
    CreateHit(world, hit, DamageUtils::CreateDamageArchetype<SplashDamageTag>());
    Step(3);
    // Range and splash together bring the 40 down to an eighth, 5.
    EXPECT_EQ(HealthOf(world, monster), 545);
}

struct Shield : Damage {
    double Now() const { return world.Singleton<ServerTimeProvider>().Time; }
    const EnergyShieldParameter& shield = world.Get<EnergyShieldParameter>(player);
};

TEST_F(Shield, LosesAStepForEachPeriod) {
    world.Set(player, EnergyShieldParameter{450, Now() - 2.5});
    Step();
    // Steps were due 2.5, 1.5 and 0.5 s ago, so three of 100 each are taken at once. The next is
    // due a full period from now, not in the old rhythm.
    EXPECT_EQ(shield, (EnergyShieldParameter{150, Now() + 1}));
    StepFor(0.9);
    EXPECT_EQ(shield.Value, 150);
    StepFor(1.3);
    // Two more steps have fallen due, 200 against the 150 left; the value stops at 0.
    EXPECT_EQ(shield.Value, 0);
}

// Stands in for a charge effect that ticks later in the frame than the decay.
class ChargeSystem final : public System {
    void OnUpdate() override {
        for (auto shield : shields) {
            shield.Write().Value += 30;
        }
    }

    Query<Writable<EnergyShieldParameter>> shields{*this};
};

TEST_F(Shield, KeepsAChargeOfTheFrameInWhichItDecays) {
    world.AddSystem(Ecs::SystemEntry::Of<ChargeSystem>().After("EnergyShieldDecreasingSystem"));
    world.Set(player, EnergyShieldParameter{450, Now()});
    Step();
    // One step takes 450 to 350, and the charge adds 30. A result of 350 would mean that the decay
    // had written its value over the charge.
    EXPECT_EQ(shield.Value, 380);
}

TEST_F(Shield, WithoutDecayOnlyFollowsMaxHealthAndLife) {
    ConfigureSingleton<Rules::BattleConfigRegistry>(
        R"({"EnergyShieldConfigs": {"DecreasePercent": 0.1, "DecreasePeriod": 1}})");
    world.Set(player, EnergyShieldParameter{900});
    Step();
    EXPECT_EQ(shield.Value, 900);
    Give<MaxHealthParameter>(player, 600);
    Step();
    // The shield is cut to the new maximum health, and its next tick time is set to the present.
    EXPECT_EQ(shield, (EnergyShieldParameter{600, Now()}));
    world.Set(player, LifeCycleState{LifeCycleType::Dead});
    Step();
    EXPECT_EQ(shield.Value, 0);
}

} // namespace
} // namespace Orvane::Battle
