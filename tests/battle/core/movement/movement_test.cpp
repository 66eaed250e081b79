/*
 * Drives units by intent components and checks where they end up and which way they face. A test
 * sets MoveIntent, TargetIntent or TargetPosition, steps the world, and reads LocalTransform and
 * MovePresent. The last two tests cover units that follow someone else's position, first by
 * setting the target by hand and then through two connected members. The expected distances rest
 * on a player speed of 2 m/s and steps of 0.02 s, which make 0.04 m a step.
 */
#include "battle/core/attacks/attack_components.h"
#include "battle/core/effects/warp_action_data.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/units/blocker_utils.h"
#include "platform/navigation/mesh.h"
#include "support/battle/acting_unit_test_fixture.h"

namespace Orvane::Battle {
namespace {

using namespace Navigation;

struct Movement : Testing::ActingUnitTest {
    // With a wall 6 m wide across the way from the origin to +z.
    static void BuildRoom(const Vector3& origin = {}) {
        Ground floor;
        // The box is 1 m thick and centred at -0.5, so its top lies at height 0, and it reaches 8
        // m from the origin along x and z.
        floor.AddBox(Bounds::FromSize(origin + Vector3(0, -0.5f, 0), {16, 1, 16}));
        Mesh::Default().Add(floor);
        // Covers x from -3 to 3 and z from 1.8 to 2.2, relative to the origin of the room.
        Mesh::Default().Add(Barrier::Box(Bounds::FromSize(origin + Vector3(0, 1, 2), {6, 2, 0.4f})));
    }

    static Vector3 PositionOf(const Ecs::World& world, Entity unit) {
        return Flatten(world.Get<LocalTransform>(unit).Position);
    }

    // Degrees about the up axis: 0 is +z, 90 is +x and -90 is -x.
    static float YawOf(const Ecs::World& world, Entity unit) {
        return SignedAngle(Axis::Forward, world.Get<LocalTransform>(unit).Forward(), Axis::Up);
    }
};

TEST_F(Movement, AUnitWalksRoundAWallOnAMeshThatLiesElsewhere) {
    const Vector3 offset{100, 0, 0};
    BuildRoom(offset);
    Ecs::World& world = Solo();
    // The mesh was built around x = 100 while the unit stays near 0. Without the offset its
    // position would not match any floor.
    world.WriteSingleton<NavMeshOffset>().Value = offset;
    const Entity unit = AddPlayer(world);
    world.Set(unit, MoveIntent{.Direction = {0, -1}, .Force = 1});
    // Both intents are set and pull in opposite directions; the unit has to follow the target and
    // not the steering.
    world.Set(unit, TargetIntent{.Position = {0, 0, 4}, .Force = 1, .StoppingDistance = 0.3f});

    float widest = 0;
    // Ends once the target intent has lost its force; the 300 frames are a limit in case the unit
    // does not arrive.
    for (int frame = 0; frame < 300 && world.Get<TargetIntent>(unit).Force > 0; ++frame) {
        Step();
        widest = Max(widest, std::abs(PositionOf(world, unit).x));
        if (frame == 40) {
            EXPECT_NEAR(Length(world.Get<MovePresent>(unit).Direction), 1, 0.01f);
            EXPECT_EQ(world.Get<MovePresent>(unit).Force, 1);
        }
    }
    Step(10);
    // The wall ends at x = 3 on either side, so a unit that got past 3 went round it and not
    // through it.
    EXPECT_GT(widest, 3);
    EXPECT_NEAR(Distance(PositionOf(world, unit), Vector3(0, 0, 4)), 0.3f, 0.05f);
    EXPECT_EQ(world.Get<MovePresent>(unit).Force, 0);
}

TEST_F(Movement, ASteeredUnitStopsAtAWallAtItsEndPointAndWhenBlocked) {
    BuildRoom();
    Ecs::World& world = Solo();
    const Entity unit = AddPlayer(world);
    world.Set(unit, MoveIntent{.Direction = {0, 1}, .Force = 1});
    StepFor(2);
    // Two seconds would carry the unit 4 m. The wall begins at z = 1.8, and a radius of 0.33
    // leaves its centre at about 1.47.
    EXPECT_NEAR(PositionOf(world, unit).z, 1.5f, 0.15f);

    // The end point is 3 m back but the time allows 4 m, so the end point is what stops the unit.
    const Vector3 endPoint = world.Get<LocalTransform>(unit).Position + Vector3(0, 0, -3);
    world.Set(unit, MoveIntent{.Direction = {0, -1}, .Force = 1, .EndPoint = endPoint});
    StepFor(2);
    EXPECT_NEAR(PositionOf(world, unit).z, endPoint.z, 0.05f);

    // This intent names no end point, so the unit goes the full 2 m in one second.
    world.Set(unit, MoveIntent{.Direction = {1, 0}, .Force = 1});
    StepFor(1);
    EXPECT_NEAR(PositionOf(world, unit).x, endPoint.x + 2, 0.05f);
    const Vector3 before = PositionOf(world, unit);
    BlockerUtils::AddBlocker<MoveBlocker>(world, unit, 1u);
    Step();
    EXPECT_EQ(PositionOf(world, unit), before);
    // The blocker also clears the force of the intent. MovePresent keeps its direction and drops
    // to the default force.
    EXPECT_EQ(world.Get<MoveIntent>(unit).Force, 0);
    EXPECT_EQ(world.Get<MovePresent>(unit), (MovePresent{.Direction = {1, 0}}));
}

TEST_F(Movement, EvenASlowUnitTurnsAndAlsoToStraightAhead) {
    Ecs::World& world = Solo();
    const Entity unit = AddPlayer(world);
    world.Write<RotationSpeedParameter>(unit).Value = 90;
    // No force is given: the direction alone turns the unit. At 90 degrees a second it reaches 45
    // after half a second.
    world.Set(unit, MoveIntent{.Direction = {1, 0}});
    StepFor(0.5);
    EXPECT_NEAR(YawOf(world, unit), 45, 0.5f);
    StepFor(1);
    EXPECT_NEAR(YawOf(world, unit), 90, 3.7f);

    // Straight ahead is yaw 0, which must count as a real direction. The way back from 90 takes
    // about 1 s of the 1.5 s.
    world.Set(unit, MoveIntent{.Direction = {0, 1}});
    StepFor(1.5);
    EXPECT_NEAR(YawOf(world, unit), 0, 3.7f);

    // Once the unit has settled, further steps must not write to these components, or whatever
    // watches for changes would see some in each step.
    const Ecs::ChangeVersion settled = world.MarkVersion();
    Step(5);
    EXPECT_FALSE(world.ChangedSince<LocalTransform>(unit, settled));
    EXPECT_FALSE(world.ChangedSince<RotationPresent>(unit, settled));
    EXPECT_FALSE(world.ChangedSince<MovePresent>(unit, settled));
}

TEST_F(Movement, AUnitFacesItsAimThenItsEnemyThenItsWay) {
    Ecs::World& world = Solo();
    const Entity unit = AddPlayer(world);
    const Entity enemy = world.CreateEntityWith(LocalTransform{.Position = {-5, 0, 0}});
    world.Write<WeaponParameters>(unit).Add({.TrackTarget = true});
    world.Add(unit, AttackTarget{.HasTarget = true, .Value = enemy});
    // The way points to +x and the enemy stands at -x, so a yaw of -90 shows that the enemy wins.
    world.Set(unit, MoveIntent{.Direction = {1, 0}});
    StepFor(0.5);
    // Checked in consecutive frames, so a facing that flips between enemy and way would be caught.
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        EXPECT_NEAR(YawOf(world, unit), -90, 3.7f);
    }

    // Direction (1, 0, 1) is yaw 45. It is reached within one step, a turn of about 135 degrees,
    // and is checked far more tightly than the facings above.
    Request(world, unit, {.PrepareDuration = 0.1f}, {.UseDirection = true, .Direction = {1, 0, 1}});
    world.SetEnabled<SkillActionParameters>(unit, true);
    Step();
    EXPECT_NEAR(YawOf(world, unit), 45, 0.01f);

    world.Add<TrackTargetBlocker>(unit);
    // Outlasts the 0.1 s of preparation, so the aim no longer holds. With tracking blocked as
    // well, the way at yaw 90 is what remains.
    StepFor(0.2);
    world.Set(unit, MoveIntent{.Direction = {1, 0}});
    StepFor(0.2);
    EXPECT_NEAR(YawOf(world, unit), 90, 0.01f);

    BlockerUtils::AddBlocker<RotationBlocker>(world, unit, 1u);
    // This way would mean yaw -90, but the blocked rotation stays at 90.
    world.Set(unit, MoveIntent{.Direction = {-1, 0}});
    Step(5);
    EXPECT_NEAR(YawOf(world, unit), 90, 0.01f);
}

TEST_F(Movement, ACopyWalksToWhatIsNearAndJumpsToWhatIsFar) {
    Ecs::World& world = Solo();
    const Entity unit = AddPlayer(world);
    // Without Self the unit counts as a copy and follows TargetPosition.
    world.Remove<Self>(unit);
    world.SetAndEnable(unit, TargetPosition{{1, 0, 0}});
    Step();
    EXPECT_FLOAT_EQ(PositionOf(world, unit).x, 0.04f);
    // At 0.04 m a step, 1 m takes 25 steps; with the one before, 26 have run. Arrival is exact and
    // disables the target.
    Step(25);
    EXPECT_EQ(PositionOf(world, unit).x, 1);
    EXPECT_FALSE(world.IsEnabled<TargetPosition>(unit));

    // A speed that is not a number must leave the position alone instead of spreading into it.
    world.Write<MoveSpeedParameter>(unit).Value = std::nanf("");
    world.SetAndEnable(unit, TargetPosition{{2, 0, 0}});
    Step();
    EXPECT_EQ(PositionOf(world, unit).x, 1);
    world.Write<MoveSpeedParameter>(unit).Value = 2;
    // The target is now 3 m away, where the first was 1 m, and is reached in a single step. The
    // navigation agent has to jump along with the unit.
    world.SetAndEnable(unit, TargetPosition{{4, 0, 0}});
    Step();
    EXPECT_EQ(PositionOf(world, unit).x, 4);
    EXPECT_EQ(PositionOf(world, world.Get<NavMeshAgentReference>(unit).Entity).x, 4);
}

TEST_F(Movement, TwoMembersSeeTheSameWalkAndWarp) {
    BuildRoom();
    Ecs::World& ann = Member();
    Ecs::World& bob = Member();
    const SharedUnit unit = AddSharedPlayer(ann, bob);
    ann.Set(unit.Own, MoveIntent{.Direction = {1, 0}, .Force = 1});
    StepFor(1);
    // The copy may trail its original while both move, hence the tolerance; after the stop below
    // the positions must be equal.
    EXPECT_NEAR(PositionOf(bob, unit.Copy).x, PositionOf(ann, unit.Own).x, 0.15f);
    EXPECT_EQ(bob.Get<MovePresent>(unit.Copy), (MovePresent{{1, 0}, 1}));
    EXPECT_EQ(bob.Get<MoveIntent>(unit.Copy), ann.Get<MoveIntent>(unit.Own));

    ann.Write<MoveIntent>(unit.Own).Force = 0;
    Step(10);
    EXPECT_EQ(PositionOf(bob, unit.Copy), PositionOf(ann, unit.Own));
    EXPECT_NEAR(YawOf(bob, unit.Copy), 90, 3.7f);

    // The unit is about 2 m along x, so the warp takes it back by about 1 m. Walking would cover
    // 0.12 m in three steps, so the exact position means the copy jumped.
    ann.SetAndEnable(unit.Own, WarpActionData{.Position = {1, 0, 0}});
    Step(3);
    EXPECT_EQ(PositionOf(bob, unit.Copy), Vector3(1, 0, 0));
    EXPECT_FALSE(bob.IsEnabled<TargetWarpPosition>(unit.Copy));
}

} // namespace
} // namespace Orvane::Battle
