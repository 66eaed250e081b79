/*
 * Checks the crowd agents and obstacles that a battle puts into navigation: how large they are,
 * when agents collide and how scene obstacles become entities. Units are spawned through a
 * SpawnRequest, and after a step the tests follow NavMeshAgentReference to the agent, which
 * carries the CrowdShape and CrowdCollider they read.
 */
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/movement/systems/scene_obstacles.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/world/battle_group.h"
#include "core/container/static_group.h"
#include "platform/navigation/crowd_components.h"
#include "platform/navigation/scene_pieces.h"
#include "platform/scene/transform.h"
#include "rules/units/ally_registry.h"
#include "rules/units/unit_config_registry.h"
#include "support/battle/acting_unit_test_fixture.h"

namespace Orvane::Battle {
namespace {

using namespace Navigation;

struct Agents : Testing::ActingUnitTest {
    Agents() {
        Configure<Rules::UnitConfigRegistry>(R"({"1": {"BattleParameters": {"Radius": 0.8}}})");
        Configure<Rules::AllyConfigRegistry>(R"({"1": {"HasCollider": false}, "2": {"HasCollider": true}})");
    }

    // The id is itself added as a component, so its type matters: a UnitId leads to the configured
    // radius, an AllyId to HasCollider.
    template <class Id>
    Entity AgentOfUnitWith(Id id) {
        const Entity unit = world.CreateEntityWith(LocalTransform{}, RotationPresent{}, NavMeshAgentReference{}, id);
        world.AddBuffer<Ecs::LinkedEntity>(unit);
        // The request sits on its own entity and points at the unit. The unit's reference starts
        // out default, so it is read after the step that handles the request.
        world.CreateEntityWith(SpawnRequest{unit});
        Step();
        return world.Get<NavMeshAgentReference>(unit).Entity;
    }

    // This initializer runs before the constructor body, so the world already exists when the
    // registries are configured.
    Ecs::World& world = Solo();
};

TEST_F(Agents, AreAsLargeAsTheirUnitsAndCollideWhereTheLocationAllows) {
    const Entity player = AddPlayer(world);
    const Entity ofPlayer = world.Get<NavMeshAgentReference>(player).Entity;
    const Entity ofMonster = AgentOfUnitWith(Core::UnitId(1));
    const Entity ofGhost = AgentOfUnitWith(Core::AllyId(1));
    const Entity ofAlly = AgentOfUnitWith(Core::AllyId(2));
    EXPECT_EQ(world.Get<LocalTransform>(player).Scale, 0.33f);
    EXPECT_EQ(world.Get<CrowdShape>(ofPlayer).Radius, 0.33f);
    EXPECT_EQ(world.Get<CrowdShape>(ofMonster).Radius, 0.8f);
    EXPECT_FALSE(world.Has<CrowdCollider>(ofPlayer));

    // Colliders depend on an entity with AllowNavColliders; before it exists even the player has
    // none. Ally 1 stays without one because its config sets HasCollider to false.
    world.CreateEntityWith(AllowNavColliders{});
    Step();
    EXPECT_TRUE(world.Has<CrowdCollider>(ofPlayer));
    EXPECT_TRUE(world.Has<CrowdCollider>(ofAlly));
    EXPECT_FALSE(world.Has<CrowdCollider>(ofGhost));

    // Death takes the collider away and revival brings it back, with the radius still at 0.33.
    world.Set(player, LifeCycleState{LifeCycleType::Dead});
    Step(2);
    EXPECT_FALSE(world.Has<CrowdCollider>(ofPlayer));
    world.Set(player, LifeCycleState{LifeCycleType::Alive});
    Step(2);
    EXPECT_TRUE(world.Has<CrowdCollider>(ofPlayer));
    EXPECT_EQ(world.Get<CrowdShape>(ofPlayer).Radius, 0.33f);
}

TEST_F(Agents, MeetTheObstaclesOfTheSceneWhicheverCameFirst) {
    const auto addObstacle = [&](float x) -> SceneObject& {
        SceneObject& object = Spawn<NavObstacleAuthoring>(Handle<GameGroup>(&world.Singleton<GameGroup>()))->Owner();
        object.GetTransform().SetPosition({x, 0, 0});
        return object;
    };
    addObstacle(1);
    Step();
    // One obstacle is there before the controller and the other comes after it, which covers both
    // orders.
    world.Singleton<BattleGroup>().Owner().AddComponent<NavObstacleController>();
    Step(2);
    addObstacle(5).AddComponent<NavigationObstacle>()->SetSize({1, 9, 2});
    Step(4);

    std::vector<std::pair<float, float>> obstacles;
    for (auto [transform, shape] : Query<LocalTransform, CrowdShape>(world)) {
        obstacles.emplace_back(transform.Position.x, shape.Radius);
    }
    // The comparison needs a fixed order, so the pairs are sorted by x. No unit is spawned in this
    // test, so just the two obstacles are found: radius 0.5 without a NavigationObstacle, 1.5 with
    // the given size.
    std::ranges::sort(obstacles);
    EXPECT_EQ(obstacles, (std::vector<std::pair<float, float>>{{1, 0.5f}, {5, 1.5f}}));
    EXPECT_TRUE(Query<NavObstacleSpawnRequest>(world).IsEmpty());
}

} // namespace
} // namespace Orvane::Battle
