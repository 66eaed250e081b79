/*
 * Follows units from falling to 0 health through knockdown, death and resurrection, first in one
 * world and then between two members. Tests write health, the alive count or a request by hand and
 * let the steps change LifeCycleState and the tags that go with it. A knockdown is an entity of
 * its own, pointing at the fallen unit through KnockdownTarget, and the other member holds a copy
 * of it. Changes are made in the world that owns the unit and need a few steps to reach the copy.
 */
#include "battle/core/effects/dispel_all_effect_request.h"
#include "battle/core/healing/heal_request.h"
#include "battle/core/healing/systems/module.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/blocker_utils.h"
#include "support/battle/acting_unit_test_fixture.h"

namespace Orvane::Battle {
namespace {

using enum LifeCycleType;

struct LifeCycle : Testing::ActingUnitTest {
    explicit LifeCycle(std::initializer_list<RegisterFunction> moreFolders = {}) : ActingUnitTest(moreFolders) {}

    static LifeCycleType StateOf(const Ecs::World& world, Entity unit) { return world.Get<LifeCycleState>(unit).Value; }

    // Only health is written; the state changes in a later step, so callers must step before they
    // look.
    static void Fell(Ecs::World& world, Entity unit) { world.Write<HealthParameter>(unit).Value = 0; }

    // Null when there is none.
    static Entity KnockdownIn(Ecs::World& world) { return Query<With<KnockdownTarget>>(world).FirstEntity(); }
};

TEST_F(LifeCycle, APlayerIsKnockedDownOnlyWhileAnotherIsStanding) {
    Ecs::World& world = Solo();
    const Entity player = AddPlayer(world);
    const Entity monster = AddPlayer(world);
    const Entity undying = AddPlayer(world);
    const Entity foreign = AddPlayer(world);
    const Entity last = AddPlayer(world);
    // Each unit lacks one condition of the knockdown: the monster may not be knocked down and dies
    // at once, the undying one has its death blocked, and the foreign one is not this world's to
    // decide about.
    world.Remove<KnockdownableTag>(monster);
    world.Remove<Self>(foreign);
    BlockerUtils::AddBlocker<DeathBlocker>(world, undying, 1u);

    for (const Entity unit : {player, monster, undying, foreign}) {
        Fell(world, unit);
    }
    Step();
    EXPECT_TRUE(world.Has<KnockdownTag>(player));
    EXPECT_TRUE(world.IsEnabled<DispelAllEffectRequest>(player));
    // Singleton also shows that four falls made a single knockdown entity.
    EXPECT_EQ(world.Singleton<KnockdownTarget>().Entity, player);
    EXPECT_EQ(world.Get<ParameterModificator>(player)[0].Delta, -1);
    EXPECT_TRUE(world.Has<DeadTag>(monster));
    EXPECT_EQ(StateOf(world, undying), Alive);
    EXPECT_EQ(StateOf(world, foreign), Alive);

    // The count is set by hand. At 1, the unit about to fall is the last one standing, so it dies
    // outright, while the player already down stays down.
    world.WriteSingleton<PlayersCounter>().AliveCount = 1;
    Fell(world, last);
    Step();
    EXPECT_EQ(StateOf(world, last), Dead);
    EXPECT_EQ(StateOf(world, player), Knockdown);

    // With nobody left to help, the knocked down player dies too, and the knockdown's tag and
    // modificators go with it.
    world.WriteSingleton<PlayersCounter>().AliveCount = 0;
    Step(2);
    EXPECT_TRUE(world.Has<DeadTag>(player));
    EXPECT_FALSE(world.Has<KnockdownTag>(player));
    EXPECT_TRUE(world.Get<ParameterModificator>(player).IsEmpty());
}

TEST_F(LifeCycle, TheDeadComeBackFreeAndWholeButOnlyForPay) {
    Ecs::World& world = Solo();
    // Makes the fall below a death instead of a knockdown.
    world.WriteSingleton<PlayersCounter>().AliveCount = 1;
    const Entity unit = AddPlayer(world);
    BlockerUtils::AddBlocker<MoveBlocker, AttackBlocker>(world, unit, 1u);
    Fell(world, unit);
    Step(2);
    // Death lifts blockers whatever put them there; otherwise the unit would come back unable to
    // move or attack.
    EXPECT_FALSE(world.IsEnabled<MoveBlocker>(unit));
    EXPECT_EQ(world.Get<AttackBlocker>(unit).Mask, 0u);

    // An unpaid request is used up without effect, so it cannot fire later.
    world.SetAndEnable(unit, ResurrectRequest{.Target = unit});
    Step(3);
    EXPECT_EQ(StateOf(world, unit), Dead);
    EXPECT_FALSE(world.IsEnabled<ResurrectRequest>(unit));

    // Nothing here carries the heal out, so the unit waits for it at 0 health.
    world.SetAndEnable(unit, ResurrectRequest{.Target = unit, .IsPaid = true});
    Step(10);
    EXPECT_EQ(StateOf(world, unit), Alive);
    EXPECT_FALSE(world.Has<DeadTag>(unit));
    // The heal asks for the full maximum of 1000.
    EXPECT_EQ(world.Singleton<HealRequest>().Delta, 1000);

    // Ten steps at 0 health did not kill the revived unit again. Once it has had health, that
    // grace is over, and the next fall to 0 is a death.
    world.Write<HealthParameter>(unit).Value = 1;
    Step();
    Fell(world, unit);
    Step();
    EXPECT_EQ(StateOf(world, unit), Dead);
}

// Ann has just fallen, and Bob stands beside her.
struct Rescue : LifeCycle {
    Rescue() : LifeCycle({&RegisterHealingTypes}) {
        // Incoming heals are scaled by this parameter, so the 300 health expected after a raise
        // counts on it being 1.
        ann.Write<IncomingHealMultiplierParameter>(fallen.Own).Value = 1;
        Fell(ann, fallen.Own);
        // Gives the knockdown time to reach Bob before a test looks for it in his world.
        Step(5);
    }

    // Asks from Bob's world, since the rescuer is his unit. The object's owner must be Bob's copy
    // of the knockdown, so that copy has to exist already. The cast takes 1 second.
    void BeginRaising() {
        const Entity object = bob.CreateEntityWith(InteractableObjectOwner{KnockdownIn(bob)});
        RequestInteraction(bob, rescuer.Own, InteractionUtils::ResurrectInteractionId, 1, object);
    }

    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    // Own and Copy swap worlds between the two: the fallen unit's Own is Ann's, the rescuer's Own
    // is Bob's.
    const SharedUnit fallen = AddSharedPlayer(ann, bob);
    const SharedUnit rescuer = AddSharedPlayer(bob, ann, {1, 0, 0});
};

TEST_F(Rescue, ThatDoesNotComeEndsInDeathForBoth) {
    const Entity knockdown = KnockdownIn(bob);
    EXPECT_EQ(bob.Get<KnockdownTarget>(knockdown).Entity, fallen.Copy);
    EXPECT_EQ(bob.Get<KnockdownTime>(knockdown), ann.Singleton<KnockdownTime>());
    EXPECT_FALSE(bob.Has<Self>(knockdown));
    EXPECT_FALSE(bob.Has<KnockdownRequest>(knockdown));
    EXPECT_EQ(bob.Get<HealthParameter>(fallen.Copy).Value, 0);

    // Brackets the time limit: still down after 2.8 seconds, dead after 3.2.
    StepFor(2.8);
    EXPECT_TRUE(bob.Has<KnockdownTag>(fallen.Copy));
    StepFor(0.4);
    EXPECT_TRUE(ann.Has<DeadTag>(fallen.Own));
    EXPECT_TRUE(bob.Has<DeadTag>(fallen.Copy));
    EXPECT_TRUE(KnockdownIn(ann).IsNull());
    EXPECT_FALSE(bob.Exists(knockdown));
}

TEST_F(Rescue, HeldToTheEndRaisesThePlayerEvenPastTheirTime) {
    // The cast runs from 2.5 to 3.5 seconds and so crosses the limit of about 3. At 3.3 the player
    // would be dead already if a raise under way did not hold death off.
    StepFor(2.5);
    BeginRaising();
    StepFor(0.8);
    EXPECT_TRUE(ann.Has<KnockdownTag>(fallen.Own));
    EXPECT_EQ(ann.Get<ControlBlocker>(fallen.Own).Mask, 0x40000000u);
    EXPECT_TRUE(bob.Singleton<KnockdownTime>().IsResurrecting);

    StepFor(0.5);
    EXPECT_EQ(StateOf(ann, fallen.Own), Alive);
    EXPECT_FALSE(bob.Has<KnockdownTag>(fallen.Copy));
    EXPECT_FALSE(ann.IsEnabled<MoveBlocker>(fallen.Own));
    EXPECT_FALSE(ann.IsEnabled<ControlBlocker>(fallen.Own));
    EXPECT_FLOAT_EQ(ann.Get<HealthParameter>(fallen.Own).Value, 300);
    EXPECT_FLOAT_EQ(bob.Get<HealthParameter>(fallen.Copy).Value, 300);
    // The tag serves the change of state and must be off again afterwards.
    EXPECT_FALSE(ann.IsEnabled<ResurrectedTag>(fallen.Own));
    EXPECT_TRUE(KnockdownIn(ann).IsNull());
    EXPECT_TRUE(KnockdownIn(bob).IsNull());
}

TEST_F(Rescue, BrokenOffByAHitGivesTheTimeBack) {
    const double end = ann.Singleton<KnockdownTime>().End;
    BeginRaising();
    StepFor(0.6);
    // The hit goes to the rescuer in Bob's world, which owns that unit, 0.6 seconds into the cast.
    bob.Write<HealthChangeRequestElement>(rescuer.Own)
        .Add({.Delta = 1, .HealthChangeType = HealthChangeType::Damage, .InterruptAction = true});
    // Brings the total to 1.6 seconds, past the end of the 1 second cast, so a raise that had gone
    // on would show.
    StepFor(1);

    EXPECT_EQ(StateOf(ann, fallen.Own), Knockdown);
    EXPECT_EQ(bob.Singleton<KnockdownState>().State, KnockdownStateType::Knocked);
    // The 0.6 seconds spent on raising are added to the old end, which was read in Ann's world;
    // the two worlds share their clock.
    EXPECT_NEAR(bob.Singleton<KnockdownTime>().End, end + 0.6, 0.03);
    EXPECT_FALSE(ann.IsEnabled<MoveBlocker>(fallen.Own));
}

TEST_F(Rescue, IsCalledOffWhenThePlayerLeaves) {
    ann.Add<DestroyTombstone>(fallen.Own);
    Step(8);
    EXPECT_FALSE(ann.Exists(fallen.Own));
    EXPECT_FALSE(bob.Exists(fallen.Copy));
    EXPECT_TRUE(KnockdownIn(ann).IsNull());
    EXPECT_TRUE(KnockdownIn(bob).IsNull());
}

TEST_F(LifeCycle, TheMaximumOfHealthTravelsButNotHealth) {
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const SharedUnit unit = AddSharedPlayer(ann, bob);
    // The bound is local to Bob's copy: it is not overwritten by Ann's data, nor does it cut the
    // 1200 he receives down to 9.
    bob.Write<MaxHealthParameter>(unit.Copy).UpperBoundValue = 9;
    ann.Write<MaxHealthParameter>(unit.Own).BaseValue = 1200;
    ann.Write<HealthParameter>(unit.Own).Value = 5;
    Step(3);
    EXPECT_EQ(bob.Get<MaxHealthParameter>(unit.Copy).Value, 1200);
    EXPECT_EQ(bob.Get<MaxHealthParameter>(unit.Copy).UpperBoundValue, 9);
    // Still the starting 1000, not Ann's 5, so a written health value alone does not travel.
    EXPECT_EQ(bob.Get<HealthParameter>(unit.Copy).Value, 1000);
}

TEST_F(LifeCycle, ATombstoneLastsOutTheFrameAndSparesTheObjectOfAnotherMember) {
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const SharedUnit unit = AddSharedPlayer(ann, bob);
    // Read beforehand, because the reference is gone once the unit is.
    const Entity agent = bob.Get<NavMeshAgentReference>(unit.Copy).Entity;
    // Even with Self on it, destroying the copy must not remove Ann's original.
    bob.Add<Self>(unit.Copy);
    bob.Add<DestroyTombstone>(unit.Copy);
    Step();
    // The tombstone only marks the unit; it outlives the first step and is gone after the next
    // five.
    EXPECT_TRUE(bob.Has<Replica>(unit.Copy));
    Step(5);
    EXPECT_FALSE(bob.Exists(unit.Copy));
    EXPECT_FALSE(bob.Exists(agent));
    EXPECT_TRUE(ann.Has<Replica>(unit.Own));
}

} // namespace
} // namespace Orvane::Battle
