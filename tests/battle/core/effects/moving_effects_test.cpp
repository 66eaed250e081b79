#include "battle/core/effects/dash_action_data.h"
#include "battle/core/effects/effect_components.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "platform/navigation/crowd_components.h"
#include "support/effects/solo_effect_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Rules::EffectType, Rules::SkillTarget;

struct MovingEffects : Testing::SoloEffectTest {
    // A chain at the hero, whose one effect marks what it follows up on.
    Core::EffectChainId ChainOf(const Rules::EffectConfigEntry& effect, const Rules::EffectTargeting& targets) {
        return NewChain({.BindTo = Rules::EffectChainBinding::SourceEntity,
                         .OnCreate = {.Targets = targets, .Effects = {{{NewEffect(effect)}, {{mark}}}}}});
    }

    void Teleport(Entity unit, const Vector3& position) {
        NavMeshAgentExtensions::SetPosition(world, world.Get<NavMeshAgentReference>(unit), position, {});
        Step();
    }

    float Miss(Entity entity, const Vector3& point) const { return Length(Flatten(PositionOf(world, entity) - point)); }
    bool IsMarked(Entity unit) const { return Contains(ActiveEffectsOf(world, unit), mark); }

    const Core::EffectId mark = NewEffect({.Duration = 5});
};

TEST_F(MovingEffects, ADashThatRunsOutOfTimeStopsWhereItIs) {
    Give(world, NewEffect(Lasting(EffectType::DashTag, 0.3f, 6)), hero, foe);
    StepFor(0.5);
    const Vector3 end = PositionOf(world, hero);
    EXPECT_NEAR(end.z, 4, 0.7f);
    StepFor(0.5);
    EXPECT_LT(Miss(hero, end), 0.01f);
    EXPECT_EQ(world.Get<MoveSpeedParameter>(hero).Value, 4);
}

TEST_F(MovingEffects, ADashThatReplacesAnotherTakesOver) {
    Rules::EffectConfigEntry dash = Lasting(EffectType::DashTag, 5, 2);
    dash.StackLimit = 1;
    const Core::EffectId id = NewEffect(dash);
    Give(world, id, hero, foe);
    Step(5);
    Give(world, id, hero, foe);
    Step(5);
    EXPECT_EQ(world.Get<DashActionData>(hero).EffectEntity, FirstOf(EffectsIn(world, id)));
    EXPECT_EQ(world.Get<MoveSpeedParameter>(hero).Value, 6);
    StepFor(2);
    EXPECT_GT(PositionOf(world, hero).z, 5);
    EXPECT_FALSE(world.IsEnabled<ControlBlocker>(hero));
}

TEST_F(MovingEffects, ADashIntoAWallEndsAndFollowsUpWhereTheUnitIs) {
    Teleport(hero, {3, 0, 3});
    Rules::EffectConfigEntry dash = Lasting(EffectType::UntargetedDashTag, 1);
    dash.Targeting = {.TargetType = SkillTarget::TargetPosition, .MaxDistance = 10};
    StartAt(world, ChainOf(dash, {SkillTarget::TargetPosition}), hero, {3, 0, -7});
    StepFor(0.8);

    EXPECT_FALSE(world.Has<UntargetedDashActionData>(hero) || world.IsEnabled<ControlBlocker>(hero));
    EXPECT_LT(Miss(hero, {3, 0, -1.5f}), 0.8f);
    ASSERT_EQ(EffectsIn(world, mark).size(), 1u);
    EXPECT_LT(Miss(hero, world.Get<EffectTarget>(EffectsIn(world, mark)[0]).Position), 0.8f);
}

TEST_F(MovingEffects, ADashCoversItsDistanceUnlessTwoBodiesBarTheWay) {
    Rules::EffectConfigEntry dash = Lasting(EffectType::UntargetedDashTag, 1);
    dash.Targeting.MaxDistance = 10;
    const Core::EffectChainId chain = ChainOf(dash, {SkillTarget::TargetPosition});
    StartAt(world, chain, hero, {2, 0, 1});
    StepFor(1.3);
    EXPECT_LT(Miss(hero, {11, 0, 1}), 0.5f);

    for (const float x : {10.8f, 11.2f}) {
        world.CreateEntityWith(Navigation::CrowdAgent{}, Navigation::CrowdShape{1}, LocalTransform{{x, 0, 6}});
    }
    StartAt(world, chain, hero, PositionOf(world, hero) + Axis::Forward);
    StepFor(1.3);
    EXPECT_NEAR(PositionOf(world, hero).z, 5, 1);
}

TEST_F(MovingEffects, AWarpNeedsGroundAndAnOpenWay) {
    const Vector3 home(1, 0, 1);
    const struct {
        const char* What;
        Vector3 Point;
        bool ThroughWalls;
        bool Arrives;
    } cases[] = {
        {"in the open", {8, 0, 1}, false, true},
        {"behind the wall", {1, 0, -6}, false, false},
        {"through the wall", {1, 0, -6}, true, true},
        {"off the ground", {1, 0, 30}, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.What);
        Teleport(hero, home);
        Rules::EffectConfigEntry warp = Lasting(EffectType::WarpTag, 0.2f);
        warp.EnableWarpThroughWalls = row.ThroughWalls;
        StartAt(world, ChainOf(warp, {SkillTarget::TargetPosition}), hero, row.Point);
        Step(5);
        EXPECT_LT(Miss(hero, row.Arrives ? row.Point : home), 0.01f);
        EXPECT_EQ(world.IsEnabled<ControlBlocker>(hero), row.Arrives);
        StepFor(0.3);
        EXPECT_EQ(CountLeftovers(), 0);
    }
}

TEST_F(MovingEffects, AProjectileHomesInAndCarriesItsChain) {
    const Core::EffectId arrow =
        NewEffect({.Type = EffectType::ProjectileTag, .Duration = 1, .TickCount = 1, .Targeting = EnemiesWithin(0.2f)});
    const Entity chain = Start(world,
                               NewChain({.BindTo = Rules::EffectChainBinding::EffectEntity,
                                         .Duration = 5,
                                         .OnCreate = {.Effects = {{{arrow}, {{mark}}}}}}),
                               hero, foe);
    Step(2);
    const Entity projectile = FirstOf(EffectsIn(world, arrow));
    EXPECT_LT(Miss(chain, {1, 0, 1}), 0.01f);

    Step(24);
    EXPECT_LT(Miss(projectile, {1, 0, 4}), 0.01f);
    EXPECT_LT(Miss(chain, {1, 0, 4}), 0.2f);

    Teleport(foe, {9, 0, 7});
    Step(14);
    EXPECT_LT(Miss(projectile, {7.4f, 0, 5.8f}), 0.01f);
    EXPECT_NEAR(world.Get<LocalTransform>(projectile).Forward().x, 0.8f, 0.01f);
    EXPECT_FALSE(IsMarked(foe));

    StepFor(0.4);
    EXPECT_TRUE(IsMarked(foe));
}

TEST_F(MovingEffects, AWallStopsAProjectile) {
    Teleport(foe, {1, 0, -7});
    Start(world, ChainOf({.Type = EffectType::ProjectileTag, .Duration = 1, .TickCount = 1}, {}), hero, foe);
    StepFor(0.7);
    EXPECT_EQ(CountLeftovers(), 0);
}

TEST_F(MovingEffects, ARicochetVisitsEachUnitOnceAndThenStops) {
    const Entity second = SpawnEnemy(world, {1, 0, 12});
    const Entity third = SpawnEnemy(world, {1, 0, 17});
    const Rules::EffectConfigEntry ricochet{.Type = EffectType::RicochetEffectTag,
                                            .Value = 1,
                                            .Value2 = 1,
                                            .Duration = 1,
                                            .TickCount = 10,
                                            .Targeting = EnemiesWithin(0.2f)};
    Start(world, ChainOf(ricochet, EnemiesWithin(6)), hero, foe);
    StepFor(0.5);
    const Entity latecomer = SpawnEnemy(world, {4, 0, 17});
    StepFor(0.7);

    EXPECT_EQ(EffectsIn(world, mark).size(), 2u);
    EXPECT_TRUE(IsMarked(second) && IsMarked(third));
    EXPECT_TRUE(ActiveEffectsOf(world, foe).empty() && ActiveEffectsOf(world, latecomer).empty());
}

TEST_F(MovingEffects, AScannerKeepsAFollowUpForEachEffectInItsReach) {
    const Core::EffectId burning = NewEffect({.Duration = 10});
    const Core::EffectId warmth = NewEffect({.StackLimit = 2, .Duration = 10});
    const Core::EffectId scanner =
        NewEffect({.Type = EffectType::ScannerEffectTag,
                   .Value = 8,
                   .Duration = 2,
                   .TickCount = 20,
                   .Targeting = {SkillTarget::Self},
                   .Relation = {.Type = Rules::EffectRelationType::ById, .EffectId = burning}});
    Start(world, NewChain({.OnCreate = {.Targets = {SkillTarget::Self}, .Effects = {{{scanner}, {{warmth}}}}}}), hero,
          hero);
    const auto warmthAfterATick = [&] {
        StepFor(0.2);
        return EffectsIn(world, warmth).size();
    };
    EXPECT_EQ(warmthAfterATick(), 0u);

    Give(world, burning, hero, foe);
    Give(world, burning, hero, hero);
    EXPECT_EQ(warmthAfterATick(), 2u);
    Teleport(foe, {1, 0, 15});
    EXPECT_EQ(warmthAfterATick(), 1u);
    Teleport(foe, {1, 0, 7});
    EXPECT_EQ(warmthAfterATick(), 2u);

    // With its capacity full it asks for no more, so these two are not replaced.
    const std::vector<Entity> answers = EffectsIn(world, warmth);
    Give(world, burning, hero, foe);
    StepFor(0.2);
    EXPECT_EQ(EffectsIn(world, warmth), answers);

    StepFor(1);
    EXPECT_EQ(warmthAfterATick(), 0u);
}

TEST_F(MovingEffects, AForcedPlayerWalksUpToTheTarget) {
    world.Add(hero, AggroActionData{.Target = foe});
    StepFor(2);
    EXPECT_LT(Miss(hero, PositionOf(world, foe)), 0.5f);
}

} // namespace
} // namespace Orvane::Battle
