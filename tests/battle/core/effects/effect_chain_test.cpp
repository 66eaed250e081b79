/*
 * Plays effect chains between a hero and a foe and checks stages, targeting, scaled durations,
 * turning, binding and clean-up. A test describes a chain as an entry, registers it with NewChain,
 * starts it at a unit or a point and lets time pass. The result is read from the list of active
 * effects on a unit or from the effect entities in the world.
 */
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/effects/effect_components.h"
#include "battle/core/life/life_cycle.h"
#include "rules/battle/effect_chain_rotation_registry.h"
#include "support/effects/solo_effect_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Battle {
namespace {

using Rules::EffectChainBinding, Rules::SkillTarget;
using Ids = std::vector<Core::EffectId>;

struct Chains : Testing::SoloEffectTest {
    const Core::EffectId created = NewEffect({.Duration = 5});
    const Core::EffectId ticked = NewEffect({.Duration = 5});
    const Core::EffectId completed = NewEffect({.Duration = 5});
};

TEST_F(Chains, PlayTheirStagesAndOutliveTheirEffects) {
    Rules::EffectChainEntry entry{.Duration = 1,
                                  .TickPeriod = 0.25f,
                                  .TickCount = 2,
                                  .OnCreate = StageOf({created}),
                                  .OnTick = StageOf({ticked}),
                                  .OnComplete = StageOf({completed})};
    // Due at 1.5 seconds, half a second after the chain's own end, so the chain has to wait for it
    // while completing.
    entry.OnComplete.Effects[0].Effect.Delay = 0.5f;
    const Entity chain = Start(world, NewChain(entry), hero, foe);
    StepFor(0.2);
    EXPECT_EQ(ActiveEffectsOf(world, foe), Ids{created});
    // At 1.4 seconds both ticks, due at 0.25 and 0.5, have been given. The chain ended at 1, but
    // the delayed effect is still to come.
    StepFor(1.2);
    EXPECT_EQ(ActiveEffectsOf(world, foe), (Ids{created, ticked, ticked}));
    EXPECT_TRUE(world.Has<CompletingTag>(chain));
    // At 6.4 seconds the effects given up to 0.5 have run out after their 5, while the one from
    // 1.5 lasts until 6.5, and the chain is still there with it.
    StepFor(5);
    EXPECT_EQ(ActiveEffectsOf(world, foe), Ids{completed});
    EXPECT_TRUE(world.Exists(chain));
    StepFor(0.3);
    EXPECT_EQ(CountLeftovers(), 0);
}

TEST_F(Chains, CanGiveEachEffectOncePerTarget) {
    Rules::EffectChainEntry entry{.Duration = 1,
                                  .TickPeriod = 0.1f,
                                  .TickCount = 3,
                                  .OnCreate = StageOf({created}),
                                  .OnTick = StageOf({created, ticked})};
    // The rule spans the stages: a tick may not repeat what OnCreate gave. Without it the foe
    // would hold one effect from the start and two from each of the three ticks, seven in all.
    entry.OnCreate.OncePerTarget = entry.OnTick.OncePerTarget = true;
    Start(world, NewChain(entry), hero, foe);
    StepFor(0.6);
    EXPECT_EQ(ActiveEffectsOf(world, foe), (Ids{created, ticked}));
}

TEST_F(Chains, PlaceEffectsByTheTypeOfTheirTargeting) {
    const auto placesFor = [&](const Rules::EffectTargeting& targets, const Vector3& point) {
        // A new id on each call keeps the places of earlier calls, whose effects last a second,
        // out of the result.
        const Core::EffectId effect = NewEffect({.Duration = 1});
        StartAt(world, NewChain({.OnCreate = StageOf({effect}, targets)}), hero, point);
        Step();
        std::vector<Vector3> places;
        for (const Entity placed : EffectsIn(world, effect)) {
            places.push_back(world.Get<EffectTarget>(placed).Position);
        }
        return places;
    };
    const Vector3 point(6, 0, 1);
    // The place lies MaxDistance beyond the point along x: 6 + 3 = 9.
    EXPECT_LT(Distance(placesFor({.TargetType = SkillTarget::TargetDirection, .MaxDistance = 3}, point).at(0),
                       Vector3(9, 0, 1)),
              0.001f);

    const Rules::EffectTargeting scattered{
        .TargetType = SkillTarget::RandomPosition, .MinDistance = 1, .MaxDistance = 2};
    EXPECT_NEAR(Distance(placesFor(scattered, point).at(0), point), 1.5f, 0.51f);
    EXPECT_EQ(placesFor(scattered, {50, 0, 0}), std::vector{Vector3(50, 0, 0)});

    // An enemy inside the radius of 1 means that no effect is made, so the foe's own position
    // yields an empty list.
    Rules::EffectTargeting unguarded = EnemiesWithin(1);
    unguarded.TargetType = SkillTarget::TargetPositionWithoutEnemy;
    EXPECT_EQ(placesFor(unguarded, point), std::vector{point});
    EXPECT_TRUE(placesFor(unguarded, PositionOf(world, foe)).empty());
}

TEST_F(Chains, ScaleBuffsAndDebuffsByTheirTarget) {
    SetParameter<BuffTimeMultiplierParameter>(world, foe, 1.5f);
    SetParameter<DebuffResistParameter>(world, foe, 0.25f);
    // The multiplier lengthens only buffs and the resistance shortens only debuffs: 4 x 1.5 = 6, 4
    // x (1 - 0.25) = 3, and a plain effect keeps its 4.
    for (const auto& [kind, duration] :
         {std::pair(Rules::EffectKind::Buff, 6), {Rules::EffectKind::Debuff, 3}, {Rules::EffectKind::None, 4}}) {
        const Core::EffectId effect = NewEffect({.Kind = kind, .Duration = 4});
        Start(world, NewChain({.OnCreate = {.Effects = {{.Effect = {effect, 0.1f}}}}}), hero, foe);
        StepFor(0.2);
        EXPECT_EQ(world.Get<EffectLifeTime>(FirstOf(EffectsIn(world, effect))).Duration, duration);
    }
}

TEST_F(Chains, PassOverAnImmuneTargetOnly) {
    const Entity bystander = SpawnEnemy(world, {2, 0, 7});
    const Core::EffectId immunity =
        NewEffect({.Type = Rules::EffectType::EffectImmunityEffectTag,
                   .Duration = 5,
                   .Relation = {.Type = Rules::EffectRelationType::ById, .EffectId = created}});
    Give(world, immunity, foe, foe);
    Step(2);
    // The radius of 3 takes in both enemies. The foe refuses only the effect with the related id
    // and still gets the other one of the same stage; its neighbour gets both.
    Start(world, NewChain({.OnCreate = StageOf({ticked, created}, EnemiesWithin(3))}), hero, foe);
    Step(2);
    EXPECT_EQ(ActiveEffectsOf(world, foe), (Ids{immunity, ticked}));
    EXPECT_EQ(ActiveEffectsOf(world, bystander).size(), 2u);
}

TEST_F(Chains, SwingBetweenTheirAngles) {
    const Core::EffectChainId id = NewChain({.BindTo = EffectChainBinding::SourceEntity, .Duration = 5});
    // The limits are relative to the starting yaw, here 90 degrees. At 90 degrees a second the
    // chain reaches 90 + 45 = 135 after half a second, turns back, and a second later is at 135 -
    // 90 = 45.
    Configure<Rules::EffectChainRotationRegistry>().Add(id, {.AngularSpeed = 90, .MinAngle = -45, .MaxAngle = 45});
    const Entity chain = StartAt(world, id, hero, {9, 0, 1});
    const auto yaw = [&] { return ToEuler(world.Get<LocalTransform>(chain).Rotation).y; };
    StepFor(0.5);
    EXPECT_NEAR(yaw(), 135, 2);
    StepFor(1);
    EXPECT_NEAR(yaw(), 45, 2);
}

TEST_F(Chains, CompleteWhenWhatTheyFollowIsDeadOrMissing) {
    const Core::EffectChainId id = NewChain({.BindTo = EffectChainBinding::TargetEntity,
                                             .Duration = 10,
                                             .OnComplete = StageOf({completed}, {SkillTarget::Self})});
    // Bound to a target entity but started at a mere point, the chain has nothing to follow and
    // completes at once instead of after 10 seconds.
    StartAt(world, id, hero, {});
    const Entity onFoe = Start(world, id, hero, foe);
    Step(2);
    EXPECT_EQ(ActiveEffectsOf(world, hero), Ids{completed});
    EXPECT_EQ(PositionOf(world, onFoe), PositionOf(world, foe));

    // The foe's entity still exists; its state alone has to end the chain that follows it, and
    // OnComplete is still played.
    world.Set(foe, LifeCycleState{LifeCycleType::Dead});
    Step(3);
    EXPECT_EQ(ActiveEffectsOf(world, hero), (Ids{completed, completed}));
}

TEST_F(Chains, SurviveAnUnknownEffect) {
    const Testing::ExpectedLog unknown(LogLevel::Error, "999");
    Start(world, NewChain({.OnCreate = StageOf({created, Core::EffectId(999)})}), hero, foe);
    Step(5);
    EXPECT_EQ(unknown.Count(), 1);
    EXPECT_EQ(ActiveEffectsOf(world, foe), Ids{created});
}

TEST_F(Chains, DestroyedOutrightLeaveNoHusk) {
    const Entity chain = Start(
        world, NewChain({.OnCreate = StageOf({created, NewEffect(Lasting(Rules::EffectType::ScannerEffectTag, 5))})}),
        hero, foe);
    Step(3);
    const std::vector<Entity> effects = Query<With<ParentEffectChain>>(world).Entities();
    // This passes over completion: the chain's entity is destroyed directly, and a single frame
    // must clear it together with both effects.
    world.DestroyEntity(chain);
    Step();
    EXPECT_EQ(effects.size(), 2u);
    EXPECT_FALSE(world.Exists(chain) || world.Exists(effects.at(0)) || world.Exists(effects.at(1)));
}

} // namespace
} // namespace Orvane::Battle
