/*
 * Covers the pieces a unit is built from: the component lists behind the blueprints, the root
 * object in the scene, the copying of user ids, and navigation queries. The lists are filled
 * before a world starts, because the world builds its blueprints from them, and units are then
 * instantiated from those. The navigation tests need no battle world and work on the mesh or on a
 * component directly.
 */
#include "battle/core/ai/ai_enable.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_navigation.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "platform/navigation/mesh.h"
#include "support/battle/battle_test_fixture.h"

namespace Orvane::Battle {
namespace {

struct Units : Testing::BattleTest {
    Units() : BattleTest({&RegisterUnitTypes}) {}

    const Ref<UnitBlueprintComponents> components = DefineNew<UnitBlueprintComponents>();
};

TEST_F(Units, BlueprintsHoldTheirListsSwitchedOff) {
    struct Shadow {};
    struct Stride {};
    // The numbers add up from shared lists: 66 base components for all three kinds, and 42 action
    // components for players and units but not for traps.
    EXPECT_EQ(components->GetTrapComponents().size(), 66u + 2);
    EXPECT_EQ(components->GetPlayerComponents().size(), 66u + 42 + 13 + 2);
    EXPECT_EQ(components->GetUnitComponents().size(), 66u + 42 + 6);
    // Added before StartSolo, so the new types end up in the blueprints. Shadow reaches the trap
    // through the base list, while Stride does not.
    components->AppendBase(Ecs::ArchetypeOf<Shadow>());
    components->AppendAction(Ecs::ArchetypeOf<Stride>());

    Ecs::World& solo = StartSolo();
    const UnitBlueprints& blueprints = solo.Singleton<UnitBlueprints>();
    EXPECT_TRUE(solo.Has<Shadow>(blueprints.Trap) && !solo.Has<Stride>(blueprints.Trap));
    EXPECT_TRUE(solo.Has<Stride>(blueprints.Ally) && !solo.Has<KnockdownableTag>(blueprints.Ally));
    EXPECT_TRUE(solo.Has<KnockdownableTag>(blueprints.Player));
    EXPECT_FALSE(solo.IsEnabled<MoveBlocker>(blueprints.SelfUnit) || solo.IsEnabled<AIEnable>(blueprints.SelfUnit));
    EXPECT_TRUE(solo.IsEnabled<AIEnable>(blueprints.SelfAlly));
    EXPECT_EQ((Query<With<Ecs::BlueprintTag, Replica>>(solo).Count()), 0);
    // A joined world marks its seven blueprints as replicas; the solo world above marks none.
    EXPECT_EQ((Query<With<Ecs::BlueprintTag, Replica>>(Join()).Count()), 7);
}

TEST_F(Units, AUnitHasARootInTheSceneForAsLongAsItExists) {
    const Ref<SceneObject> blueprint = SceneObject::CreateDetached("Root");
    blueprint->AddComponent<UnitGroup>();
    const Handle<SceneObject> parent = SceneObject::Create("Units", group);
    Ecs::World& world = StartSolo();
    world.CreateEntityWith(UnitRootBlueprint{{blueprint}}, UnitSpawnParent{&parent->GetTransform()});

    const Entity unit = world.Instantiate(world.Singleton<UnitBlueprints>().Unit);
    world.CreateEntityWith(SpawnRequest{unit}, Core::UnitId(4));
    // The trap is spawned next to the unit to show that it gets no root: the parent ends up with
    // one child, not two.
    world.CreateEntityWith(SpawnRequest{world.Instantiate(world.Singleton<UnitBlueprints>().Trap)}, Core::TrapId(1));
    Step();
    const Entity root = world.Get<RootEntityReference>(unit).Value;
    ASSERT_EQ(parent->ChildCount(), 1);
    // The addresses are compared because the entity must refer to the scene object's own Transform
    // and not to a copy.
    EXPECT_EQ(&world.Get<Transform>(root), &parent->Child(0).GetTransform());
    EXPECT_EQ(world.Get<UnitGroup>(root).Cast<UnitIdProvider>()->UnitId, Core::UnitId(4));
    EXPECT_FALSE(world.Get<UnitGroup>(root).Cast<UnitPackPersistentIdProvider>());

    // Destroying the unit is enough: the next step removes both the root entity and its scene
    // object.
    world.DestroyEntity(unit);
    Step();
    EXPECT_FALSE(world.Exists(root));
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(Units, AUserIdReachesACopyThatHadNone) {
    Ecs::World& ann = Join();
    Ecs::World& bob = Join();
    const UserIdComponent user{Core::UserId(Guid::Parse("580b8cad-eb9b-49e2-8217-fd4f710e8b0b"))};
    // The copy starts without the component, so mirroring has to add it and cannot just overwrite
    // a value.
    const Entity copy = bob.CreateEntity();
    Mirror(ann, ann.CreateEntityWith(user), bob, copy);
    EXPECT_EQ(bob.Get<UserIdComponent>(copy).UserId, user.UserId);
}

TEST_F(Units, NavigationAnswersInTheCallersFrame) {
    using namespace NavigationUtils;
    Navigation::Ground floor;
    // The box ends at a height of 10, so with the offset below the floor lies at height 0 for the
    // caller.
    floor.AddBox(Bounds::FromCorners({-4, 9, -4}, {4, 10, 4}));
    Navigation::Mesh::Default().Add(floor);
    const Navigation::MeshQuery query;
    const Vector3 offset{0, 10, 0};
    const auto expectNear = [](const Vector3& point, const Vector3& expected) {
        EXPECT_LT(glm::distance(point, expected), 0.5f);
    };

    // The point is at height 10.5 in the world, half a unit above the floor and within the
    // distance of 1. The answer comes back with the offset taken off again.
    expectNear(SamplePosition(offset, {1, 0.5f, 1}, 1).value(), {1, 0, 1});
    expectNear(SamplePosition(query, offset, {1, 0.5f, 1}, 1).value(), {1, 0, 1});
    // Without the offset the point is 10 units below the floor, far beyond the distance of 1.
    EXPECT_FALSE(SamplePosition(query, Vector3(), {1, 0, 1}, 1));
    // A ray of 2 stays on the floor and gives no value. The ray of 9 leaves it and gives the place
    // where it stopped, a little short of the box's edge at 4.
    EXPECT_FALSE(Raycast(offset, {0, 0, 0}, {2, 0, 0}));
    expectNear(Raycast(offset, {0, 0, 0}, {9, 0, 0}).value(), {3.7f, 0, 0});
    expectNear(GetPointOnRay(query, {0, 0, 0}, Axis::Forward, 2, offset), {0, 0, 2});
    // The start lies off the mesh, and the answer is then the zero vector and not an empty value.
    EXPECT_EQ(GetPointOnRay(query, {20, 0, 0}, {1, 0, 1}, offset), Vector3());

    XorshiftRandom random{77};
    for (int draw = 0; draw < 10; ++draw) {
        // Radii from 2 to 3 are wanted, so 2.5 plus or minus 0.52 leaves 0.02 for rounding. The
        // fixed seed keeps the draws the same on each run.
        EXPECT_NEAR(glm::length(RandomPointInCircle(query, Vector3(), 2, 3, offset, random)), 2.5f, 0.52f);
    }
}

TEST_F(Units, NavigationTracksVelocityThroughAStoppedFrame) {
    const auto navigation = Add<UnitNavigation>();
    Step();
    navigation->GetTransform().SetPosition({0.1f, 0, 0});
    Step();
    // A frame of zero length gives no time to divide by, so the earlier velocity must stand.
    // Moving 0.1 in a step of 0.02 seconds gives 5.
    StepFrame(0);
    EXPECT_NEAR(navigation->Velocity().x, 5, 1e-3);
}

} // namespace
} // namespace Orvane::Battle
