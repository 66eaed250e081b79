/*
 * Drives actions of units from request to end, in one world and between two members. An enabled
 * request starts the action on the next step; it then passes through prepare and cast while
 * blockers hold the unit, and ends by itself or by an interrupt. Components are switched on and
 * off rather than added and removed, so the tests mostly ask whether one is enabled. In shared
 * worlds the owner's request is what starts and ends the action on the other member's copy.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/interrupt_utils.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/units/blocker_utils.h"
#include "rules/battle/interrupt_source_flags.h"
#include "rules/battle/weapon_preset.h"
#include "support/battle/acting_unit_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Source = Rules::InterruptSourceFlags;

struct Actions : Testing::ActingUnitTest {};

TEST_F(Actions, RunThroughPrepareAndCastAndHoldTheUnitMeanwhile) {
    Ecs::World& world = Solo();
    const Entity unit = AddPlayer(world);
    // Another holder of the same blocker, under bit 1. The action adds its own top bit, which
    // makes 0x80000001, and must take back that bit alone when it ends.
    BlockerUtils::AddBlocker<MoveBlocker>(world, unit, 1u);
    // The end duration of 5 seconds does not keep the unit held: the blockers go as soon as the
    // cast is over.
    Request(world, unit, {.PrepareDuration = 0.03f, .CastDuration = 0.04f, .EndDuration = 5, .Priority = 3});

    Step();
    const double prepareEnd = world.Get<ActionPrepareState>(unit).EndTime;
    EXPECT_FALSE(world.IsEnabled<ActionRequest>(unit));
    EXPECT_EQ(world.Get<ActionData>(unit).Priority, 3);
    EXPECT_EQ(world.Get<MoveBlocker>(unit).Mask, 0x8000001u);
    EXPECT_TRUE(world.IsEnabled<WeaponChangeBlocker>(unit));

    Step();
    EXPECT_TRUE(world.IsEnabled<ActionPrepareState>(unit));
    Step();
    EXPECT_FALSE(world.IsEnabled<ActionPrepareState>(unit));
    // The cast is timed from the moment the prepare was due to end, not from the step that noticed
    // it, so the length of a step does not add to the whole.
    EXPECT_EQ(world.Get<ActionCastState>(unit).EndTime, prepareEnd + 0.04f);
    Step();
    EXPECT_TRUE(world.IsEnabled<ActionCastState>(unit));

    Step();
    EXPECT_FALSE(world.IsEnabled<ActionData>(unit));
    EXPECT_EQ(world.Get<ActionData>(unit).Priority, 0);
    EXPECT_EQ(world.Get<MoveBlocker>(unit).Mask, 1u);
    EXPECT_FALSE(world.IsEnabled<WeaponChangeBlocker>(unit));
    // The target outlives the action by one step, so it can still be read right after the end.
    EXPECT_TRUE(world.IsEnabled<ActionTarget>(unit));
    Step();
    EXPECT_FALSE(world.IsEnabled<ActionTarget>(unit));
}

TEST_F(Actions, FaceTheirTargetDuringTheCastWhileItExists) {
    Ecs::World& world = Solo();
    const Entity unit = AddPlayer(world, {1, 0, 1});
    const Entity target = world.CreateEntityWith(LocalTransform{.Position = {4, 9, -1}});
    Request(world, unit, {.CastDuration = 1}, {.HasTarget = true, .Target = target});
    Step();
    // The direction is the target minus the unit on the ground, (4 - 1, -1 - 1). The height of 9
    // is left out and the length is kept as it is.
    EXPECT_EQ(world.Get<MoveIntent>(unit), (MoveIntent{.Direction = {3, -2}}));

    world.DestroyEntity(target);
    // With the target gone there is nothing to turn to, and the last direction stays.
    Step();
    EXPECT_EQ(world.Get<MoveIntent>(unit), (MoveIntent{.Direction = {3, -2}}));
}

// One source of interruption: the bit that stands for it, whether an action of priority 1
// withstands it, and what to do to the unit to bring it about.
struct InterruptCase {
    Source Flag;
    bool HeedsPriority;
    void (*Cause)(Ecs::World&, Entity);
};

// Damage alone is not all that is set here: the change also carries the request to interrupt the
// action.
void Hit(Ecs::World& world, Entity unit) {
    world.Write<HealthChangeRequestElement>(unit).Add(
        {.Delta = 1, .HealthChangeType = HealthChangeType::Damage, .InterruptAction = true});
}

TEST_F(Actions, AreEndedByTheSourcesInTheirMaskUnlessTheirPriorityIsHigher) {
    // For the weapon, write access to the preset is enough; no value has to differ. For the
    // distance, the object is raised as it moves from (3.6, 0, 0) to (3, 2, 0): seen from the
    // origin it is nearer on the ground but slightly farther in space, about 3.606.
    const InterruptCase cases[] = {
        {Source::AttackBlocker, true,
         [](Ecs::World& world, Entity unit) { BlockerUtils::AddBlocker<AttackBlocker>(world, unit, 1u); }},
        {Source::SkillBlocker, true,
         [](Ecs::World& world, Entity unit) { BlockerUtils::AddBlocker<SkillBlocker>(world, unit, 1u); }},
        {Source::Dead, true, [](Ecs::World& world, Entity unit) { world.Add<DeadTag>(unit); }},
        {Source::Knockdown, true, [](Ecs::World& world, Entity unit) { world.Add<KnockdownTag>(unit); }},
        {Source::WeaponChange, true, [](Ecs::World& world, Entity unit) { world.Write<Rules::WeaponPreset>(unit); }},
        {Source::Damage, false, &Hit},
        {Source::Distance, false,
         [](Ecs::World& world, Entity unit) {
             world.Write<LocalTransform>(world.Get<ActionTarget>(unit).Target).Position = {3, 2, 0};
         }},
    };
    Ecs::World& world = Solo();
    // Runs one cause against a fresh unit and object, so what an earlier case did to its unit
    // cannot decide this one. It returns whether the action is still running.
    const auto survives = [&](const InterruptCase& test, std::uint32_t mask, int priority) {
        const Entity unit = AddPlayer(world);
        const Entity object =
            world.CreateEntityWith(LocalTransform{.Position = {3.6f, 0, 0}}, InteractionDistance{9, 3});
        Request(world, unit, {.InterruptMask = mask, .PrepareDuration = 10, .Priority = priority}, {true, object});
        // Switched on by hand so that there is something for the end of the action to clear: the
        // parameters must go along with it, and stay if it survives.
        world.SetEnabled<InteractActionParameters>(unit, true);
        world.SetEnabled<SkillCastRequest>(unit, true);
        Step(2);
        // The action must be running before the cause comes, or its absence afterwards would prove
        // nothing.
        EXPECT_TRUE(world.IsEnabled<ActionData>(unit));

        test.Cause(world, unit);
        Step();
        const bool isRunning = world.IsEnabled<ActionData>(unit);
        EXPECT_EQ(world.IsEnabled<ActionPrepareState>(unit), isRunning);
        EXPECT_EQ(world.IsEnabled<InteractActionParameters>(unit), isRunning);
        EXPECT_EQ(world.IsEnabled<WeaponChangeBlocker>(unit), isRunning);
        // The interrupt is used up in the same step, whether or not it ended the action, so it
        // cannot strike a later one.
        EXPECT_FALSE(world.IsEnabled<InterruptActionRequest>(unit));
        return isRunning;
    };

    for (const InterruptCase& test : cases) {
        const std::uint32_t flag = InterruptUtils::CreateInterruptMask(test.Flag);
        SCOPED_TRACE(flag);
        // The first call has just the source's own bit in the mask, the second all the others, so
        // an action ends by its own source and no other. The third raises the priority to 1, which
        // helps only against sources that heed it.
        EXPECT_FALSE(survives(test, flag, 0));
        EXPECT_TRUE(survives(test, ~flag, 0));
        EXPECT_EQ(survives(test, flag, 1), test.HeedsPriority);
    }
}

TEST_F(Actions, SurviveAChangeOfWeaponBeforeTheirStartOrDuringTheirCast) {
    Ecs::World& world = Solo();
    const Entity unit = AddPlayer(world);
    // Touches the preset a step before the request, so the change is already past when the action
    // starts.
    world.Write<Rules::WeaponPreset>(unit);
    Step();
    Request(world, unit, {.InterruptMask = 284, .PrepareDuration = 0.05f, .CastDuration = 1});
    world.SetEnabled<SkillCastRequest>(unit, true);
    // Five steps take the action through its prepare of 0.05 seconds, so the next change falls
    // into the cast.
    Step(5);
    world.Write<Rules::WeaponPreset>(unit);
    Step();
    EXPECT_TRUE(world.IsEnabled<ActionCastState>(unit));
}

TEST_F(Actions, AreTimedByEachMemberAndInterruptedTogether) {
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const SharedUnit unit = AddSharedPlayer(ann, bob);
    const SharedUnit enemy = AddSharedPlayer(bob, ann, {5, 0, 0});

    Request(ann, unit.Own, {.StartTime = 1000, .PrepareDuration = 5, .Priority = 2},
            {.HasTarget = true, .Target = enemy.Copy});
    Step(3);
    EXPECT_TRUE(bob.IsEnabled<ActionPrepareState>(unit.Copy));
    EXPECT_EQ(bob.Get<ActionData>(unit.Copy).Priority, 2);
    // The copy's end is its own start time plus the prepare of 5 seconds, with 0.05 allowed for
    // the steps.
    EXPECT_NEAR(bob.Get<ActionRequest>(unit.Copy).StartTime + 5, bob.Get<ActionPrepareState>(unit.Copy).EndTime, 0.05);
    EXPECT_TRUE(bob.Get<ActionTarget>(unit.Copy).HasTarget);
    // Ann names the enemy by her copy of it; on Bob's side this has to become the entity he owns.
    EXPECT_EQ(bob.Get<ActionTarget>(unit.Copy).Target, enemy.Own);

    ann.SetEnabled<InterruptActionRequest>(unit.Own, true);
    Step(3);
    EXPECT_FALSE(bob.IsEnabled<ActionData>(unit.Copy));

    // An entity that exists in Ann's world alone cannot be named to Bob. He gets no target, but
    // still the position.
    const Entity local = ann.CreateEntity();
    Request(ann, unit.Own, {.PrepareDuration = 5}, {.HasTarget = true, .Target = local, .TargetPosition = {1, 2, 3}});
    Step(3);
    EXPECT_FALSE(bob.Get<ActionTarget>(unit.Copy).HasTarget);
    EXPECT_EQ(bob.Get<ActionTarget>(unit.Copy).TargetPosition, Vector3(1, 2, 3));
}

TEST_F(Actions, ThatReplaceAnotherStartInTheSameStepAndReachTheCopyWhole) {
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const SharedUnit unit = AddSharedPlayer(ann, bob);
    Request(ann, unit.Own, {.CastDuration = 5});
    Step(3);

    // The interrupt is meant for the running action and the request for the next. Both are handled
    // in one step, and the interrupt must not swallow the new one.
    ann.SetEnabled<InterruptActionRequest>(unit.Own, true);
    Request(ann, unit.Own, {.Action = PlayerActions::Skill, .PrepareDuration = 5});
    Step();
    EXPECT_FALSE(ann.IsEnabled<ActionCastState>(unit.Own));
    EXPECT_TRUE(ann.IsEnabled<ActionPrepareState>(unit.Own));

    Step();
    // Both sets of parameters are switched on at the copy before the new action gets there. Its
    // arrival must switch off the one that belongs to another kind of action and leave its own.
    bob.SetEnabled<AttackActionParameters>(unit.Copy, true);
    bob.SetEnabled<SkillActionParameters>(unit.Copy, true);
    Step();
    EXPECT_EQ(bob.Get<ActionData>(unit.Copy).Action, PlayerActions::Skill);
    EXPECT_FALSE(bob.IsEnabled<AttackActionParameters>(unit.Copy));
    EXPECT_TRUE(bob.IsEnabled<SkillActionParameters>(unit.Copy));
}

} // namespace
} // namespace Orvane::Battle
