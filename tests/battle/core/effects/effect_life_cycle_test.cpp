/*
 * Follows single effects on a unit from creation to the undoing of what they changed: stacking,
 * ticks, blockers, parameters, dispelling and the death of the source. Effects are given, frames
 * are stepped, and the list of active effects, the health, the blocker masks or the parameters are
 * compared. Several tests let effects overlap, because the end of one must not undo what another
 * still holds.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/effects/dispel_all_effect_request.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/weapons/attack_series.h"
#include "support/effects/solo_effect_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Rules::EffectType;
using Ids = std::vector<Core::EffectId>;

struct EffectLife : Testing::SoloEffectTest {
    // Each call registers a new id in the same batch, so that stacking between different ids can
    // be seen. A limit of 0 means no limit.
    Core::EffectId Poison(std::uint8_t level, std::uint8_t stackLimit) {
        return NewEffect(
            {.BatchTag = Rules::EffectBatchTag::Poison, .Level = level, .StackLimit = stackLimit, .Duration = 10});
    }

    // One after another; at the end those that gave way are gone.
    void GiveFoe(const Ids& effects) {
        for (const Core::EffectId effect : effects) {
            Give(world, effect, hero, foe);
            Step(FramesToFirstTick);
        }
    }

    void DispelAll(Entity unit) {
        world.SetEnabled<DispelAllEffectRequest>(unit, true);
        Step(2);
    }
};

TEST_F(EffectLife, StacksByBatchLevelAndLimit) {
    const Core::EffectId first = Poison(1, 2);
    const Core::EffectId second = Poison(1, 2);
    const Core::EffectId third = Poison(1, 2);
    const Core::EffectId strong = Poison(3, 1);
    const Core::EffectId unlimited = Poison(1, 0);
    const Core::EffectId single = NewEffect({.StackLimit = 1, .Duration = 10});
    const Core::EffectId otherSingle = NewEffect({.Level = 5, .StackLimit = 1, .Duration = 10});
    // Within a batch a higher level wins over a lower one, and among equals the limit decides. In
    // the fourth row the unlimited level 1 stands beside level 3; the level 2 first ends it and is
    // then turned away itself. Without a batch, level 5 does not touch the other id, and the
    // second single replaces only the first.
    const struct {
        const char* What;
        Ids Given;
        Ids Kept;
    } cases[] = {
        {"the oldest equal goes", {first, second, third}, {second, third}},
        {"a stronger one clears the weaker", {first, second, strong}, {strong}},
        {"a weaker one is turned away", {strong, first}, {strong}},
        {"after ending the weaker that it met", {strong, unlimited, Poison(2, 1)}, {strong}},
        {"no limit", {unlimited, unlimited, unlimited}, {unlimited, unlimited, unlimited}},
        {"without a batch only the id counts", {single, otherSingle, single}, {otherSingle, single}},
    };
    for (const auto& row : cases) {
        GiveFoe(row.Given);
        EXPECT_EQ(ActiveEffectsOf(world, foe), row.Kept) << row.What;
        DispelAll(foe);
    }
}

TEST_F(EffectLife, IsCreatedListedAndUndoneAFrameApart) {
    const Core::EffectId root = NewEffect(Lasting(EffectType::RootEffectTag, 0));
    Give(world, root, hero, foe);
    Step();
    const Entity effect = FirstOf(EffectsIn(world, root));
    EXPECT_EQ(ActiveEffectsOf(world, foe), Ids{});
    EXPECT_FALSE(world.IsEnabled<MoveBlocker>(foe));

    Step();
    // The entity has lost its id but still exists, and the list and the blocker outlast that id by
    // a frame. The undoing therefore cannot read the id from the entity.
    EXPECT_TRUE(world.Exists(effect) && !world.Has<Core::EffectId>(effect));
    EXPECT_EQ(ActiveEffectsOf(world, foe), Ids{root});
    EXPECT_TRUE(world.IsEnabled<MoveBlocker>(foe));

    Step();
    EXPECT_FALSE(world.IsEnabled<MoveBlocker>(foe));
    EXPECT_EQ(CountLeftovers(), 0);
}

TEST_F(EffectLife, TicksOnceAPeriodScaledByTheSourcesWeapon) {
    GiveFoe({NewEffect({.Type = EffectType::DamageOverTimeTag,
                        .IsAttackParameterUsed = true,
                        .Value = 0.5f,
                        .Duration = 1.5f,
                        .TickCount = 3})});
    // The period is 1.5 / 3 = 0.5, so the looks at 0.2, 0.7, 1.2 and 1.7 seconds fall between
    // ticks, and each tick takes 20. The fifth look shows that no fourth tick comes.
    for (const float health : {1000.0f, 980.0f, 960.0f, 940.0f, 940.0f}) {
        StepFor(0.2);
        EXPECT_FLOAT_EQ(HealthOf(world, foe), health);
        StepFor(0.3);
    }
}

TEST_F(EffectLife, CanTickOnSkillCastsInsteadOfTime) {
    Rules::EffectConfigEntry backlash = Lasting(EffectType::DamageOverTimeTag, 2, 10);
    backlash.TickOnTargetSkillCast = true;
    GiveFoe({NewEffect(backlash)});
    // Time alone takes nothing in the first 0.2 seconds. Each time the flag is raised by hand, one
    // tick of 10 follows.
    for (const float health : {1000.0f, 990.0f, 980.0f}) {
        StepFor(0.2);
        EXPECT_FLOAT_EQ(HealthOf(world, foe), health);
        world.SetEnabled<SkillCastComplete>(foe, true);
    }
}

TEST_F(EffectLife, OverlappingBlockersDoNotLiftEachOther) {
    // The stun finds bit 0 taken on one of its blockers and bit 1 on another.
    BlockerUtils::AddBlocker<AttackBlocker>(world, foe, 0b10u);
    // An effect takes a bit that is free on all its blockers. The first root gets bit 0, the stun
    // has to go on to bit 2, and MoveBlocker reads 0b101. The last root has its first tick only at
    // 0.75 seconds and holds nothing yet.
    GiveFoe({NewEffect(Lasting(EffectType::RootEffectTag, 1)), NewEffect(Lasting(EffectType::StunTag, 0.5f)),
             NewEffect({.Type = EffectType::RootEffectTag, .Duration = 1.5f, .TickCount = 2})});
    EXPECT_EQ(world.Get<MoveBlocker>(foe).Mask, 0b101u);

    StepFor(0.6);
    EXPECT_EQ(world.Get<MoveBlocker>(foe).Mask, 0b01u);
    EXPECT_EQ(world.Get<AttackBlocker>(foe).Mask, 0b10u);
    // At 1.2 seconds the first root is over. The last one took bit 1 at 0.75, when bit 0 was still
    // held.
    StepFor(0.6);
    EXPECT_EQ(world.Get<MoveBlocker>(foe).Mask, 0b10u);
    StepFor(0.5);
    EXPECT_FALSE(world.IsEnabled<MoveBlocker>(foe));
}

TEST_F(EffectLife, AManyTickedBlockerLeavesTheFixedSourcesTheirBits) {
    // A tick comes every 1.5 / 30 = 0.05 seconds and takes another bit. By 1.4 seconds there were
    // more than 25 ticks, but the mask stops at the lowest 25 bits and leaves those above to the
    // fixed sources.
    GiveFoe({NewEffect({.Type = EffectType::RootEffectTag, .Duration = 1.5f, .TickCount = 30})});
    StepFor(1.4);
    EXPECT_EQ(world.Get<MoveBlocker>(foe).Mask, 0x1ffffffu);

    BlockerUtils::AddBlocker<MoveBlocker>(world, foe, BlockerSource::Action);
    StepFor(0.3);
    EXPECT_EQ(world.Get<MoveBlocker>(foe).Mask, static_cast<std::uint32_t>(BlockerSource::Action));
}

TEST_F(EffectLife, APinThatIsCutShortLetsGo) {
    Rules::EffectConfigEntry pin = Lasting(EffectType::AttackDamageEffectTag, 3, 1);
    pin.TickCount = 3;
    GiveFoe({NewEffect(pin)});
    EXPECT_TRUE(world.IsEnabled<MoveBlocker>(foe));

    // The dispel comes long before the last of the three ticks, so both blockers must be lifted
    // without waiting for it.
    DispelAll(foe);
    EXPECT_FALSE(world.IsEnabled<MoveBlocker>(foe) || world.IsEnabled<RotationBlocker>(foe));
}

TEST_F(EffectLife, AnEffectIsNotTakenForAFixedSourceOfSpeed) {
    const Core::EffectId slow = NewEffect(Lasting(EffectType::MoveSpeedParameterEffectTag, 0.2f, -0.5f));
    Give(world, slow, hero, hero);
    Step();
    const int index = FirstOf(EffectsIn(world, slow)).Index;
    // A fixed modifier of 10 is filed under the same number as the effect's entity. With a base
    // speed of 4 both must count, 4 + 10 - 2 = 12, and the end of the effect must take away only
    // its own part, leaving 14.
    UnitModificatorUtil::SetModificator(world.Write<ParameterModificator>(hero), Rules::UnitParameterType::MOVE_SPEED,
                                        10, index);
    Step(2);
    EXPECT_EQ(world.Get<MoveSpeedParameter>(hero).Value, 12);
    StepFor(0.3);
    EXPECT_EQ(world.Get<MoveSpeedParameter>(hero).Value, 14);
}

TEST_F(EffectLife, ASourceThatDiesLosesItsEffectsOnItselfAndOnTheGround) {
    const Core::EffectId plain = NewEffect({.Duration = 10});
    const Core::EffectId enduring = NewEffect({.Duration = 10, .NotInterruptByDead = true});
    Give(world, plain, foe, foe);
    Give(world, plain, foe, hero);
    StartAt(world, NewChain({.OnCreate = StageOf({plain, enduring}, {Rules::SkillTarget::TargetPosition})}), foe, {});
    Step(2);
    EXPECT_EQ(EffectsIn(world, plain).size(), 3u);

    // Death takes the plain effects on the foe itself and on the ground. The one on the hero goes
    // on until the foe's entity is destroyed, and NotInterruptByDead keeps the other ground effect
    // through both.
    world.Set(foe, LifeCycleState{LifeCycleType::Dead});
    Step(2);
    EXPECT_EQ(EffectsIn(world, plain).size(), 1u);
    EXPECT_EQ(ActiveEffectsOf(world, hero), Ids{plain});

    world.DestroyEntity(foe);
    Step(2);
    EXPECT_EQ(EffectsIn(world, plain).size(), 0u);
    EXPECT_EQ(EffectsIn(world, enduring).size(), 1u);
}

TEST_F(EffectLife, ProtectionEndsWithTheFirstAction) {
    Give(world, NewEffect(Lasting(EffectType::InvulnerableEffectTag, 10)), hero, hero);
    Give(world, NewEffect(Lasting(EffectType::EnemyTargetBlockerEffectTag, 10)), hero, hero);
    Step(FramesToFirstTick);
    EXPECT_TRUE(world.IsEnabled<DamageBlocker>(hero) && world.IsEnabled<TargetBlocker>(hero));

    // Both effects would last 10 seconds; the attack has to end them within three frames.
    Attack(world, hero, foe);
    Step(3);
    EXPECT_FALSE(world.IsEnabled<DamageBlocker>(hero) || world.IsEnabled<TargetBlocker>(hero));
}

TEST_F(EffectLife, ACleanseTakesTheOldestRelatedEffectsOrAll) {
    const Core::EffectId strong = Poison(2, 0);
    const Core::EffectId weak = Poison(1, 0);
    const Core::EffectId newest = Poison(1, 0);
    Rules::EffectConfigEntry cleanse = Lasting(EffectType::CleansEffectTag, 0);
    // Level 2 is above MaxLevel, so strong is passed over though it is the oldest. The Value of
    // 1.5 counts as two effects, and the two oldest of level 1 go.
    cleanse.Relation = {.Type = Rules::EffectRelationType::ByBatchTag,
                        .Tag = Rules::EffectBatchTag::Poison,
                        .MaxLevel = 1,
                        .Value = 1.5f};
    GiveFoe({strong, weak, weak, newest, NewEffect(cleanse)});
    Step();
    EXPECT_EQ(ActiveEffectsOf(world, foe), (Ids{strong, newest}));

    cleanse.Relation.Type = Rules::EffectRelationType::Any;
    GiveFoe({NewEffect(cleanse)});
    Step(2);
    EXPECT_EQ(ActiveEffectsOf(world, foe), Ids{});
}

TEST_F(EffectLife, ARequestToDispelNothingIsNotKeptForLater) {
    // There is nothing to dispel yet. The request must still be used up, or it would strike the
    // poison given next.
    DispelAll(foe);
    const Core::EffectId poison = Poison(1, 0);
    GiveFoe({poison});
    Step(3);
    EXPECT_FALSE(world.IsEnabled<DispelAllEffectRequest>(foe));
    EXPECT_EQ(ActiveEffectsOf(world, foe), Ids{poison});
}

TEST_F(EffectLife, HealthFollowsAMaximumThatShrinks) {
    // The maximum falls by a fifth to 800 and pulls the health down with it. When the maximum
    // returns to 1000, the lost health does not.
    GiveFoe({NewEffect(Lasting(EffectType::MaxHealthParameterEffectTag, 0.5f, -0.2f))});
    StepFor(0.2);
    EXPECT_EQ(HealthOf(world, foe), 800);
    StepFor(0.5);
    EXPECT_EQ(HealthOf(world, foe), 800);
    EXPECT_EQ(world.Get<MaxHealthParameter>(foe).Value, 1000);
}

TEST_F(EffectLife, OnlyTheLastSetterOfAnAttackSeriesResetsIt) {
    // The shorter setter ends at 0.2 seconds while the longer still holds the series, so no reset
    // may be asked for then. It is due once the second ends at 0.6.
    GiveFoe({NewEffect(Lasting(EffectType::SetAttackSeriesEffectTag, 0.2f, 1)),
             NewEffect(Lasting(EffectType::SetAttackSeriesEffectTag, 0.6f, 100))});
    StepFor(0.4);
    EXPECT_EQ(world.Get<OverrideAttackSeriesType>(foe).AttackType, Rules::SeriesAttackType::Effect);
    EXPECT_FALSE(world.Has<ResetAttackSeriesRequestTag>(foe));
    StepFor(0.4);
    EXPECT_TRUE(world.Has<ResetAttackSeriesRequestTag>(foe));
}

} // namespace
} // namespace Orvane::Battle
