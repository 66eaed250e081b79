/*
 * Puts units, allies, players and interactable points into a test world, lets time run, and checks
 * which AI action is current, what the unit is busy with and where it ends up. Most tests wait
 * with Within, which succeeds once its condition holds inside the limit, and then read components
 * straight from the world. A negated Within therefore says that something did not happen for that
 * whole time. Configuration comes before the spawn that uses it, and each wait leaves the state
 * from which the next one starts, so the steps of a test cannot be reordered freely.
 */
#include <algorithm>
#include <vector>

#include "battle/core/actions/action_components.h"
#include "battle/core/ai/ai_enable.h"
#include "battle/core/ai/ai_interactable_point.h"
#include "battle/core/ai/model/behaviour_components.h"
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "platform/base/collections/list.h"
#include "rules/battle/interaction_config.h"
#include "support/ai/ai_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Rules::AIInteractTargetType;

struct Behaviours : Testing::AITest {
    Behaviours() {
        for (const int interaction : {2011283961, 1982135870}) {
            Configure<Rules::InteractionConfigRegistry>().Add(Core::InteractionId(interaction), {});
        }
    }

    Entity AddPoint(AIInteractTargetType type, const Vector3& position) {
        const Entity point = world.CreateEntity(AIInteractableUtils::AIInteractablePointArchetypeComponents());
        AIInteractableUtils::SetAIInteractablePoint(world, point, 0, 1.5f, {position}, type);
        return point;
    }

    // Both arguments are copies, so the caller's entry stays as it was. The skill id is written
    // over whatever the usage carried, which keeps the registry and the unit agreed on skill 1,
    // and the entry's own skills are replaced rather than extended. Preparing and casting take 0.1
    // each, so a cast is over after about 0.2; tests that step 0.3 after one rely on that.
    Rules::UnitEntry WithSkill(Rules::UnitEntry entry, Rules::AISkillParameter usage) {
        usage.SkillId = Core::SkillId(1);
        Configure<Rules::SkillRegistry>().Add(
            usage.SkillId, {.SkillParameters = {.MaxDistance = 3, .PrepareTime = 0.1f, .CastTime = 0.1f}});
        entry.AISkillParameters.SkillParameters = {usage};
        return entry;
    }

    // The enabled state marks a deed in progress, so an Action value left in a disabled component
    // does not count.
    bool IsBusyWith(Entity unit, PlayerActions deed) const {
        return world.IsEnabled<ActionData>(unit) && world.Get<ActionData>(unit).Action == deed;
    }

    float Gap(Entity a, Entity b) const { return Distance(PositionOf(a), PositionOf(b)); }
};

TEST_F(Behaviours, AnEnemyChasesAttacksCastsGivesUpAndRoams) {
    const Entity player = SpawnPlayer(world, {10, 0, 18});
    const Vector3 home{10, 0, 10};
    const Entity unit =
        Spawn(WithSkill(Fighter(), {.AttacksDelay = {3, 3}, .DistanceCurve = Rules::DistanceCurve::InMinMaxRange}),
              home, 0, Restless);
    ASSERT_TRUE(Within(1, [&] { return DoingOf(unit) == "AIChaseAction"; }));
    ASSERT_TRUE(Within(3, [&] { return HealthOf(world, player) < 1000; }));
    EXPECT_LE(Gap(unit, player), 2);

    // With a delay of {3, 3} there is no spread, so the second cast comes exactly three counts
    // after the first: 4 + 3 = 7.
    for (const int count : {4, 7}) {
        ASSERT_TRUE(Within(5, [&] { return IsBusyWith(unit, PlayerActions::Skill); }));
        EXPECT_EQ(world.Get<AttackCounter>(unit).Count, count);
        // Outlasts the cast. Without it the next round's wait would be met at once by the same
        // cast, with the count still at 4.
        StepFor(0.3);
    }

    // Too far to chase, near enough to keep the AI awake.
    Teleport(player, {-1, 0, 5});
    // From home to the player is now about 12.1, the root of 11 * 11 + 5 * 5.
    ASSERT_TRUE(Within(1, [&] { return !world.Get<UnitAggroState>(unit).HasTarget; }));
    ASSERT_TRUE(Within(2, [&] { return DoingOf(unit) == "AIRoamAction"; }));
    // Roaming is measured from home, not from the spot where the chase ended. The unit itself is
    // allowed 4.2 below, a little more than its target's 4, as it need not stop exactly on the
    // point.
    EXPECT_LE(Distance(Flatten(world.Get<TargetIntent>(unit).Position), home), 4);
    EXPECT_TRUE(Within(4, [&] { return Distance(PositionOf(unit), home) <= 4.2f; }));
}

TEST_F(Behaviours, ASkillWaitsForLowHealthAndRestsAfterACast) {
    SpawnPlayer(world, {10, 0, 0});
    const Entity unit = Spawn(
        WithSkill(Watcher(), {.TimeDelay = {2, 2}, .HealthThresholdProbes = {{0.5f, 1}}, .CanCastOutOfCombat = true}),
        {10, 0, 5});
    const auto casts = [&] { return IsBusyWith(unit, PlayerActions::Skill); };
    // A whole second without a cast shows that the health condition holds the skill back, and not
    // merely a slow start.
    EXPECT_FALSE(Within(1, casts));
    world.Write<HealthParameter>(unit).Value = 500;
    ASSERT_TRUE(Within(0.3, casts));
    // The cast is aimed at the caster itself, not at the player, who stands 5 away.
    EXPECT_EQ(world.Get<ActionTarget>(unit).Target, unit);
    StepFor(0.3);
    // Counted from the start of the cast, nothing may follow for 0.3 + 1.8 = 2.1, and the next
    // must come by 2.6. This fits a rest of 2 that begins when the cast of 0.2 is over, at about
    // 2.2.
    EXPECT_FALSE(Within(1.8, casts));
    EXPECT_TRUE(Within(0.5, casts));
}

TEST_F(Behaviours, AUnitFleesOnceEveryFewAttacks) {
    const Entity player = SpawnPlayer(world, {10, 0, 11});
    Rules::UnitEntry archer = Fighter();
    archer.WeaponParameters.Distance = 6;
    // The player is 1 away, inside the flee distance of 4 from the start, so it is the two attacks
    // that decide when the unit runs. A weapon distance of 6 with an offset of -1 gives 5 to run
    // to, and the check for more than 4.7 leaves some slack.
    archer.AIFleeParameters = {
        .Enabled = true, .FleeDistanceOffset = -1, .StartFleeDistance = 4, .DelayAttacksCount = 2};
    const Entity unit = Spawn(archer, {10, 0, 10});
    ASSERT_TRUE(Within(3, [&] { return DoingOf(unit) == "AIFleeAction"; }));
    EXPECT_EQ(world.Get<AttackCounter>(unit).Count, 2);
    EXPECT_TRUE(Within(3, [&] { return Gap(unit, player) > 4.7f; }));
    // Player and unit differ only in z, so running straight away leaves x as it was.
    EXPECT_NEAR(PositionOf(unit).x, 10, 0.2f);
}

TEST_F(Behaviours, LossOfControlAndDeathEndTheFight) {
    const Entity player = SpawnPlayer(world, {10, 0, 11});
    const Entity unit = Spawn(Fighter(), {10, 0, 10});
    // The same source is named when the blocker is added and when it is removed.
    BlockerUtils::AddBlocker<ControlBlocker>(world, unit, BlockerSource::Death);
    EXPECT_TRUE(Within(0.2, [&] { return DoingOf(unit) == "AIControlBlock"; }));
    BlockerUtils::RemoveBlocker<ControlBlocker>(world, unit, BlockerSource::Death);
    EXPECT_TRUE(Within(0.4, [&] { return DoingOf(unit) == "AIAttackAction"; }));

    Hurt(player, unit, 5000);
    StepFor(0.5);
    EXPECT_FALSE(world.IsEnabled<AIEnable>(unit));
    EXPECT_FALSE(world.Get<UnitAggroState>(unit).HasTarget);
    // The query covers the whole world, not just this unit, so another thinking unit in this test
    // would break the check.
    EXPECT_TRUE(Query<With<AIActionScore>>(world).IsEmpty());
}

TEST_F(Behaviours, AnAllyFollowsAndOpensEachContainerOnce) {
    const Entity player = SpawnPlayer(world, {10, 0, 10});
    Rules::AllyEntry companion;
    companion.AIFollowParameters = {.Enabled = true, .LeashDistance = 6, .StoppingDistance = 0.5f, .UpdateDistance = 5};
    companion.AILootingParameters = {.Enabled = true, .DetectDistance = 8, .LootTime = 2.5f};
    const Entity ally = SpawnAlly(companion, {11, 0, 10});
    Teleport(player, {10, 0, 25});
    ASSERT_TRUE(Within(6, [&] { return Gap(ally, player) < 5; }));
    // Lets the ally come to rest, since the points below are placed relative to where it stands.
    StepFor(2);

    // The trader is put at the ally's feet and the container 5 away, so opening the box shows that
    // a looter chooses by type and not just by nearness.
    AddPoint(AIInteractTargetType::Trader, PositionOf(ally));
    const Entity box = AddPoint(AIInteractTargetType::Container, PositionOf(ally) + Vector3(5, 0, 0));
    const auto opens = [&] { return IsBusyWith(ally, PlayerActions::Interact); };
    ASSERT_TRUE(Within(3, opens));
    EXPECT_EQ(world.Get<ActionTarget>(ally).Target, box);
    // Twice negated: at no moment of these 1.9 does the ally stop interacting. One more second
    // brings the total to 2.9, past the loot time of 2.5, and only then is the box looked for in
    // LootedPoints.
    EXPECT_FALSE(Within(1.9, [&] { return !opens(); }));
    StepFor(1);
    ASSERT_EQ(world.Singleton<LootedPoints>().Count(), 1);
    EXPECT_EQ(world.Singleton<LootedPoints>()[0].Value, box);
    EXPECT_FALSE(Within(2, opens));
}

TEST_F(Behaviours, AVisitorRunsTheErrandsThatItCanAndLeaves) {
    const Entity trader = AddPoint(AIInteractTargetType::Trader, {15, 0, 10});
    const Entity corner = AddPoint(AIInteractTargetType::Random, {15, 0, 18});
    AddPoint(AIInteractTargetType::Mine, {100, 0, 100});
    using enum AIInteractTargetType;
    Rules::AllyEntry entry;
    // No point of type Elder exists and the Mine stands far off at (100, 100), so the first two
    // errands have to be passed over before the trader is reached.
    entry.AIHubRoamingParameters = {true, 0.5f, 0.5f, {Elder, Mine, Trader, Random}};
    const Entity visitor = SpawnAlly(entry, {10, 0, 10});

    ASSERT_TRUE(Within(4, [&] { return IsBusyWith(visitor, PlayerActions::Interact); }));
    EXPECT_EQ(world.Get<ActionTarget>(visitor).Target, trader);
    ASSERT_TRUE(Within(5, [&] { return Gap(visitor, corner) < 2; }));
    // A visitor that has left is recognised by the loss of its AIModule.
    EXPECT_TRUE(Within(3, [&] { return !world.Has<AIModule>(visitor); }));
}

TEST_F(Behaviours, AnAllyOpensContainersThatStandCloseTogether) {
    Rules::AllyEntry companion;
    companion.AILootingParameters = {.Enabled = true, .DetectDistance = 40, .LootTime = 0.2f};
    SpawnAlly(companion, {10, 0, 10});
    AddPoint(AIInteractTargetType::Container, {14, 0, 10});
    // The two stand 3 apart, twice the 1.5 that AddPoint gives each, so the areas round them just
    // touch. Both must still be recorded separately.
    AddPoint(AIInteractTargetType::Container, {14, 0, 13});
    EXPECT_TRUE(Within(10, [&] { return world.Singleton<LootedPoints>().Count() == 2; }));
}

TEST_F(Behaviours, AnAllyAtTheEdgeOfAContainersReachStepsUpAndOpensIt) {
    Rules::AllyEntry companion;
    companion.AILootingParameters = {.Enabled = true, .DetectDistance = 8, .LootTime = 0.2f};
    SpawnAlly(companion, {10, 0, 10});
    // At 11.49 - 10 = 1.49 the ally starts only 0.01 inside the point's 1.5.
    AddPoint(AIInteractTargetType::Container, {11.49f, 0, 10});
    EXPECT_TRUE(Within(5, [&] { return world.Singleton<LootedPoints>().Count() == 1; }));
}

TEST_F(Behaviours, AVisitorSkipsAnErrandWhoseWalkEndsTooFarAway) {
    AddPoint(AIInteractTargetType::Trader, {15, 0, 10});
    Rules::AllyEntry entry;
    entry.AIHubRoamingParameters = {true, 0.5f, 0.5f, {AIInteractTargetType::Trader}};
    const Entity visitor = SpawnAlly(entry, {10, 0, 10});
    // The visitor cannot take a step, so its walk ends 5 short of the trader. That was its only
    // errand, and dropping it must lead to leaving instead of trying forever.
    BlockerUtils::AddBlocker<MoveBlocker>(world, visitor, BlockerSource::Death);
    EXPECT_TRUE(Within(3, [&] { return !world.Has<AIModule>(visitor); }));
}

TEST_F(Behaviours, NobodyWalksToTheOriginFromOffTheMesh) {
    SpawnPlayer(world, {10, 0, 61});
    Rules::UnitEntry coward = Watcher();
    coward.AIFleeParameters = {.Enabled = true, .StartFleeDistance = 4};
    coward.AIPerceptionParameters.IgnoreObstacles = true;
    Rules::UnitEntry follower = Watcher();
    follower.AIFollowParameters = {.Enabled = true, .LeashDistance = 2, .UpdateDistance = 1};
    const Entity fleeing = Spawn(coward, {10, 0, 60});
    const Entity following = Spawn(follower, {16, 0, 61});
    const Entity roaming = Spawn(Watcher(), {20, 0, 65}, 0, Restless);
    // The roaming must have begun, or the check that the unit stayed put would prove nothing.
    EXPECT_TRUE(Within(1, [&] { return DoingOf(roaming) == "AIRoamAction"; }));
    StepFor(1);

    EXPECT_EQ(DoingOf(fleeing), "AIFleeAction");
    EXPECT_LT(Distance(PositionOf(fleeing), Vector3(10, 0, 60)), 0.2f);
    // The follower is the one that does move: it starts 6 from the player, beyond its leash of 2,
    // and must end beside the player. The other two stay where they were spawned.
    EXPECT_LT(Distance(PositionOf(following), Vector3(10, 0, 61)), 0.5f);
    EXPECT_LT(Distance(PositionOf(roaming), Vector3(20, 0, 65)), 0.2f);
}

// A planner keeps what it knows of its actions' targets from one update to the next: one that was destroyed meanwhile,
// behind its back, aims at nobody, and the planner makes another in the same update.
TEST_F(Behaviours, APlannerMakesAnewAnActionDestroyedBehindItsBack) {
    const Entity player = SpawnPlayer(world, {10, 0, 11});
    const Entity unit = Spawn(Fighter(), {10, 0, 10});
    Entity planner;
    for (const AIModule& module : world.Get<AIModule>(unit)) {
        // A unit's modules are entities of their own, told apart by tags.
        if (world.Has<AIAttackPlannerTag>(module.Entity)) {
            planner = module.Entity;
        }
    }
    ASSERT_FALSE(planner.IsNull());
    // Reads the planner's list afresh on each call, so its result before and after an update can
    // be compared.
    const auto attacks = [&] {
        std::vector<Entity> found;
        for (const AIActionReference& action : world.Get<AIActionReference>(planner)) {
            found.push_back(action.Entity);
        }
        return found;
    };
    ASSERT_TRUE(Within(1, [&] { return attacks().size() == 1; }));
    // Gives the planner further updates with the same action, so that the one destroyed below is
    // one it already knows.
    StepFor(0.3);
    const Entity first = attacks().front();
    ASSERT_EQ(world.Get<AIActionTarget>(first).Entity, player);

    world.DestroyEntity(first);
    ASSERT_TRUE(Within(0.2, [&] { return !Contains(attacks(), first); }));
    // Checked with no step in between: the update that dropped the old action must also have added
    // its replacement.
    ASSERT_EQ(attacks().size(), 1);
    EXPECT_EQ(world.Get<AIActionTarget>(attacks().front()).Entity, player);
}

// Those of a unit that no longer thinks are destroyed before anything else of an update looks at them; the others stay.
TEST_F(Behaviours, TheActionsOfAUnitThatNoLongerThinksAreDestroyed) {
    SpawnPlayer(world, {10, 0, 11});
    const Entity unit = Spawn(Fighter(), {10, 0, 10});
    const Entity other = Spawn(Fighter(), {12, 0, 10});
    StepFor(0.3);
    const auto actionsOf = [&](Entity of) {
        std::vector<Entity> found;
        for (const auto [action, owner] : Query<Entity, AIUnitReference, With<AIActionScore>>(world)) {
            if (owner.Unit == of) {
                found.push_back(action);
            }
        }
        return found;
    };
    // Taken before the module is removed, because destroyed actions can no longer be found by
    // their owner.
    const std::vector<Entity> before = actionsOf(unit);
    const std::vector<Entity> kept = actionsOf(other);
    // none_of is true for an empty list, so without this the test could pass with nothing to
    // destroy.
    ASSERT_FALSE(before.empty());

    world.Remove<AIModule>(unit);
    const auto exists = [&](Entity action) { return world.Exists(action); };
    EXPECT_TRUE(Within(0.2, [&] { return std::ranges::none_of(before, exists); }));
    EXPECT_TRUE(std::ranges::all_of(kept, exists));
}

struct BehavioursUnderEffects : Testing::AITest {
    BehavioursUnderEffects() : AITest(WithEffects{}) {}

    // The value stays 0 where the type alone matters, as for a stun, and carries the amount for a
    // change of speed.
    static Rules::EffectConfigEntry Lasting(Rules::EffectType type, float duration, float value = 0) {
        return {.Type = type, .Value = value, .Duration = duration, .TickCount = 1, .IsStartImmediately = true};
    }
};

TEST_F(BehavioursUnderEffects, AnEffectThatTakesControlOrStunsHoldsTheFightBack) {
    const Entity player = SpawnPlayer(world, {10, 0, 11});
    const Entity unit = Spawn(Fighter(), {10, 0, 10});
    ASSERT_TRUE(Within(1, [&] { return DoingOf(unit) == "AIAttackAction"; }));

    Give(player, unit, Lasting(Rules::EffectType::ControlBlockerEffectTag, 1));
    EXPECT_TRUE(Within(0.3, [&] { return DoingOf(unit) == "AIControlBlock"; }));
    EXPECT_TRUE(Within(1.2, [&] { return DoingOf(unit) == "AIAttackAction"; }));

    Give(player, unit, Lasting(Rules::EffectType::StunTag, 1.5f));
    // An attack already under way may still land, so health is read only after 0.6. The comparison
    // comes at 0.6 + 0.8 = 1.4, just inside the stun of 1.5, and health must not have changed at
    // all.
    StepFor(0.6);
    const float health = HealthOf(world, player);
    StepFor(0.8);
    EXPECT_EQ(HealthOf(world, player), health);
    EXPECT_TRUE(Within(2, [&] { return HealthOf(world, player) < health; }));
}

TEST_F(BehavioursUnderEffects, ASlowedChaserFallsBehind) {
    const Entity player = SpawnPlayer(world, {10, 0, 20});
    const Entity unit = Spawn(Fighter(), {10, 0, 12});
    Give(player, unit, Lasting(Rules::EffectType::MoveSpeedParameterEffectTag, 10, -0.5f));
    ASSERT_TRUE(Within(0.2, [&] { return world.Get<MoveSpeedParameter>(unit).Value == 2; }));
    ASSERT_TRUE(Within(1, [&] { return DoingOf(unit) == "AIChaseAction"; }));
    // Taken once the chase is on. A second at speed 2 should cover about 2, and the player is too
    // far off for the unit to arrive sooner.
    const Vector3 start = PositionOf(unit);
    StepFor(1);
    EXPECT_NEAR(Distance(PositionOf(unit), start), 2, 0.4f);
}

// Ann computes the battle and simulates the unit; Bob plays, and has a copy of it.
struct RelayedBehaviours : Testing::AITest {
    RelayedBehaviours() : AITest(OnTheRelay{}) { ann.CreateEntityWith(IsCalculatingAllowed{}); }

    // This is the fixture's own world, so helpers that take no world, such as Spawn and DoingOf,
    // act on Ann's side.
    Ecs::World& ann = world;
    Ecs::World& bob = Member();
};

TEST_F(RelayedBehaviours, AUnitThinksOnlyWhereItIsSimulatedAndFightsAPlayerOfAnother) {
    const Entity player = SpawnPlayer(bob, {10, 0, 18});
    const Entity playerCopy = SpawnPlayer(ann, {10, 0, 18});
    Mirror(bob, player, ann, playerCopy);
    const Entity unit = Spawn(Fighter(), {10, 0, 10});
    // Bob's copy is put together by hand: the blueprint, the same position and the same unit id,
    // then a spawn request. The two steps let it be handled before Ann's unit is mirrored onto it.
    const Entity unitCopy = bob.Instantiate(bob.Singleton<UnitBlueprints>().Unit);
    bob.Write<LocalTransform>(unitCopy).Position = {10, 0, 10};
    bob.Set(unitCopy, ann.Get<Core::UnitId>(unit));
    bob.CreateEntityWith(SpawnRequest{unitCopy}, ann.Get<Core::UnitId>(unit), AdditionalUnitLevel{});
    Step(2);
    Mirror(ann, unit, bob, unitCopy);

    ASSERT_TRUE(Within(1, [&] { return DoingOf(unit) == "AIChaseAction"; }));
    // The player belongs to Bob, so the hit must show in his world although Ann computes the
    // battle.
    EXPECT_TRUE(Within(3, [&] { return HealthOf(bob, player) < 1000; }));
    EXPECT_LT(Distance(Flatten(bob.Get<LocalTransform>(unitCopy).Position), Flatten(PositionOf(unit))), 0.5f);
    EXPECT_FALSE(bob.Has<AIModule>(unitCopy));
}

} // namespace
} // namespace Orvane::Battle
