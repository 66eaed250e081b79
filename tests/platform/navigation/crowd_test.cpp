/*
 * Walks agents about a floor of two rooms and measures how they move. A test creates entities and
 * may hand Run a callback, which calls SendTo or Steer before each world update; these write a
 * destination and the path state, and the update moves the transforms. Run gathers top speed,
 * reversals and closest approach in the fixture over all its calls in a test, so later
 * expectations cover the whole way. The mesh is the shared default one, so closing or removing a
 * gate between two runs changes it under the agents.
 */
#include <gtest/gtest.h>

#include "platform/ecs/local_transform.h"
#include "platform/ecs/world.h"
#include "platform/navigation/crowd_components.h"
#include "platform/navigation/crowd_system.h"
#include "platform/navigation/mesh_query.h"
#include "two_rooms.h"

namespace Orvane::Navigation {
namespace {

using namespace Ecs;
using namespace Samples;

constexpr float Radius = 0.33f;
constexpr float Speed = 4;

class Walking : public testing::Test {
protected:
    Walking() {
        SystemRegistry systems;
        RegisterCrowdSystem(systems);
        world.AddSystems(systems);
        BuildTwoRooms();
    }

    // An obstacle gets no locomotion and no path. Run asks for CrowdPath in its query, so
    // obstacles stay out of its speed, mesh and distance checks.
    Entity AddObstacle(const Vector3& position, float radius) {
        return world.CreateEntityWith(CrowdAgent{}, CrowdBody{}, LocalTransform{position}, CrowdShape{radius},
                                      CrowdSeparation{radius, 2}, CrowdCollider{});
    }

    Entity AddAgent(const Vector3& position) {
        const Entity agent = AddObstacle(position, Radius);
        world.Add(agent, CrowdLocomotion{.Speed = Speed});
        world.Add<CrowdPath>(agent);
        world.Add<CrowdPathNode>(agent);
        return agent;
    }

    Vector3 PositionOf(Entity agent) const { return world.Get<LocalTransform>(agent).Position; }

    // The two ways in which the game drives an agent, in every frame.
    void SendTo(Entity agent, const Vector3& destination) {
        world.Write<CrowdBody>(agent).SetDestination(destination);
        CrowdPath& path = world.Write<CrowdPath>(agent);
        path.AutoRepath = true;
        // Just an invalid path is set waiting. Any other state is kept, so a call in every frame
        // does not overwrite a search or a walk under way.
        path.State = path.State == PathState::Invalid ? PathState::WaitingForNewPath : path.State;
    }

    void Steer(Entity agent, const Vector3& direction) {
        world.Write<CrowdBody>(agent).SetDestination(PositionOf(agent) + direction);
        CrowdPath& path = world.Write<CrowdPath>(agent);
        // While the agent has no path node, AutoRepath flips at every call, on in one frame and
        // off in the next. With a node it goes off at once, and the next line then makes the path
        // invalid, which ends a walk begun by SendTo.
        path.AutoRepath = world.Get<CrowdPathNode>(agent).IsEmpty() && !path.AutoRepath;
        path.State = path.AutoRepath ? path.State : PathState::Invalid;
    }

    // Checks in each frame that nobody leaves the mesh or jumps, and counts the times somebody turns on the spot.
    void Run(float seconds, const std::function<void()>& drive = [] {}) {
        const Query<Entity, LocalTransform, With<CrowdPath>> agents(world);
        // ASSERT_TRUE leaves only this function, so HasFailure keeps later runs of the same test
        // from going on after a failed check, including one made in the callback.
        for (float time = 0; time < seconds && !HasFailure(); time += deltaTime) {
            drive();
            std::map<Entity, Vector3> before;
            for (auto [agent, transform] : agents) {
                before[agent] = transform.Position;
            }
            world.Update(deltaTime);
            for (auto [agent, transform] : agents) {
                const Vector3 velocity = (transform.Position - before[agent]) / deltaTime;
                Vector3& previous = velocities[agent];
                ASSERT_TRUE(MeshQuery().Nearest(transform.Position, 0.01f));
                topSpeed = Max(topSpeed, Length(velocity));
                // The threshold of 0.3 on both velocities keeps agents that barely move out of the
                // count, as their direction means little.
                reversals +=
                    Length(velocity) > 0.3f && Length(previous) > 0.3f && AngleBetween(velocity, previous) > 100;
                previous = velocity;
            }
            // Compares each pair once, with the positions from before the update. Where the last
            // frame led is therefore measured only if another Run follows.
            for (auto first = before.begin(); first != before.end(); ++first) {
                for (auto second = std::next(first); second != before.end(); ++second) {
                    closest = Min(closest, Distance(first->second, second->second));
                }
            }
        }
    }

    World world;
    float deltaTime = 1.0f / 30;
    std::map<Entity, Vector3> velocities;
    int reversals = 0;
    float topSpeed = 0;
    float closest = Infinity;
};

class FiftyAgents : public Walking, public testing::WithParamInterface<int> {
protected:
    FiftyAgents() {
        // Replaces the 1/30 of the base fixture by 1/20 or 1/45 of a second, so the same limits
        // must hold at both rates.
        deltaTime = 1.0f / static_cast<float>(GetParam());
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 10; ++column) {
                // The block spans x from 0 to 4 and z from -4.5 to 4.5. It starts at x = -10 to -6
                // with neighbours one unit apart, and its goals lie 1.6 apart at x = 8 to 14.4 and
                // z = -7.2 to 7.2.
                const Vector3 place(row, 0, column - 4.5f);
                trips.push_back({AddAgent(place + Vector3(-10, 0, 0)), place * 1.6f + Vector3(8, 0, 0)});
            }
        }
    }

    void Travel(float seconds) {
        Run(seconds, [&] {
            for (auto& [agent, destination, crossedAt] : trips) {
                SendTo(agent, destination);
                // Keeps the z of the last frame that began left of the wall, which tells the
                // opening taken: within 1.5 of zero it is the doorway, above 11 the far one. An
                // agent that never crosses just keeps its latest z, so the arrival check is needed
                // beside this value.
                crossedAt = PositionOf(agent).x < 0 ? PositionOf(agent).z : crossedAt;
            }
        });
    }

    void ExpectAllArrivedCalmly() {
        for (const Trip& trip : trips) {
            EXPECT_LT(Distance(PositionOf(trip.Agent), trip.Destination), 0.15f);
            EXPECT_TRUE(world.Get<CrowdBody>(trip.Agent).IsStopped);
        }
        EXPECT_LT(reversals, 25) << "not even one for every other agent on the whole way";
        // Two agents touch at 0.66 and the limit is 0.495, so some overlap in the crush is
        // accepted.
        EXPECT_GT(closest, 1.5f * Radius);
    }

    struct Trip {
        Entity Agent;
        Vector3 Destination;
        float CrossedAt = 0;
    };
    std::vector<Trip> trips;
};

TEST_P(FiftyAgents, PassTheDoorway) {
    Travel(12);
    ExpectAllArrivedCalmly();
    EXPECT_LT(topSpeed, 1.5f * Speed);
    for (const Trip& trip : trips) {
        EXPECT_LT(std::abs(trip.CrossedAt), 1.5f);
    }
}

TEST_P(FiftyAgents, GoRoundWhenItsGateCloses) {
    // In one second at speed 4 the front row, starting at x = -6, is still short of the wall, so
    // the doorway closes before all fifty.
    Travel(1);
    CloseDoorway();
    Travel(23);
    ExpectAllArrivedCalmly();
    for (const Trip& trip : trips) {
        EXPECT_GT(trip.CrossedAt, 11);
    }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FiftyAgents, testing::Values(20, 45));

TEST_F(Walking, SteeredAgentGoesStraightAndSlidesAlongWalls) {
    const Entity player = AddAgent({-6, 0, -13});
    SendTo(player, {10, 0, -13});
    // The walk begins on a path, so steering has to take over from it. The 0.3 seconds after this
    // are left unchecked for the turn.
    Run(0.2f);
    const Vector3 direction = Normalize(Vector3(1, 0, 1));
    Run(0.3f, [&] { Steer(player, direction); });
    Run(0.5f, [&] {
        // Checked before Steer, so this is the velocity that the previous update left.
        EXPECT_LT(Distance(world.Get<CrowdBody>(player).Velocity, direction * Speed), 0.01f);
        Steer(player, direction);
    });
    // Both parts of the direction are 0.707, so the agent nears the wall at 2.83 a second and
    // meets it during this run. There x is lost and z keeps 4 * 0.707 = 2.83; sliding does not
    // stretch it back to full speed.
    Run(1.5f, [&] { Steer(player, direction); });
    EXPECT_LT(Distance(world.Get<CrowdBody>(player).Velocity, {0, 0, Speed * direction.z}), 0.1f);
    EXPECT_EQ(reversals, 0);

    Run(5, [&] { SendTo(player, {10, 0, -5}); });
    EXPECT_LT(Distance(PositionOf(player), {10, 0, -5}), 0.11f);
}

TEST_F(Walking, ObstaclesAndStandingAgentsAreGoneRoundNotPushed) {
    // The chest ends at z = 1 and the guard begins at 1.5 - 0.33 = 1.17. The gap of 0.17 is too
    // narrow for the walker, whose straight line at z = 0.9 runs into the chest.
    const Entity chest = AddObstacle({-10, 0, 0}, 1);
    const Entity guard = AddAgent({-10, 0, 1.5f});
    const Entity walker = AddAgent({-15, 0, 0.9f});
    SendTo(walker, {-5, 0, 0.9f});
    Run(4);
    EXPECT_TRUE(world.Get<CrowdBody>(walker).IsStopped);

    // Presses into the gap from the far side. The point aimed at is 1.1 from the middle of the
    // chest, but the two bodies touch at 1.33, so the walker must stay at x above -10.
    Run(3, [&] { Steer(walker, Normalize(Vector3(-10, 0, 1.1f) - PositionOf(walker))); });
    EXPECT_EQ(PositionOf(chest), Vector3(-10, 0, 0));
    EXPECT_LT(Distance(PositionOf(guard), {-10, 0, 1.5f}), 0.001f);
    EXPECT_GT(Distance(PositionOf(walker), PositionOf(chest)), 1 + Radius - 0.03f);
    EXPECT_GT(PositionOf(walker).x, -10);

    // Without these three components nothing holds the walker up, and it crosses the place where
    // chest and guard still stand.
    world.Remove<CrowdCollider>(walker);
    world.Remove<CrowdShape>(walker);
    world.Remove<CrowdSeparation>(walker);
    Run(1, [&] { Steer(walker, Axis::Left); });
    EXPECT_LT(PositionOf(walker).x, -12);
}

TEST_F(Walking, NobodySqueezesBetweenAnObstacleAndAWall) {
    // The doorway reaches 1.5 to either side of its middle and the obstacle fills 1.2 of that. The
    // 0.3 left is less than the agent's width of 0.66.
    AddObstacle({0, 0, 0}, 1.2f);
    const Entity player = AddAgent({-3, 0, 1});
    Run(4, [&] { Steer(player, Axis::Right); });
    EXPECT_LT(PositionOf(player).x, 0);
}

TEST_F(Walking, PackChasesAMovingTargetAndSurroundsIt) {
    const Entity prey = AddAgent({-4, 0, -8});
    world.Write<CrowdLocomotion>(prey).Speed = 3;
    SendTo(prey, {8, 0, -8});
    std::vector<Entity> pack;
    for (int wolf = 0; wolf < 6; ++wolf) {
        pack.push_back(AddAgent({-12, 0, -8}));
    }
    Run(1);
    EXPECT_GT(Distance(PositionOf(pack[0]), PositionOf(pack[1])), Radius) << "born on one spot, they part";
    Run(14, [&] {
        for (const Entity wolf : pack) {
            // A wolf in range stops and is sent on again once the prey is 1.2 away. Its goal is
            // renewed from the prey's position in every frame.
            const bool isInRange = Distance(PositionOf(wolf), PositionOf(prey)) < 1.2f;
            isInRange ? world.Write<CrowdBody>(wolf).Stop() : SendTo(wolf, PositionOf(prey));
        }
    });
    EXPECT_LT(Distance(PositionOf(prey), {8, 0, -8}), 0.15f);
    for (const Entity wolf : pack) {
        EXPECT_LT(Distance(PositionOf(wolf), PositionOf(prey)), 1.2f);
    }
}

TEST_F(Walking, AgentsFarFromAnyMeshGoStraight) {
    std::vector<Entity> agents;
    for (int row = 0; row < 40; ++row) {
        agents.push_back(AddAgent({100, 0, row}));
        SendTo(agents.back(), {102, 0, row});
    }
    for (int frame = 0; frame < 20; ++frame) {
        // Updates the world directly, because Run demands the mesh within 0.01 of every agent.
        // Twenty frames last 0.67 seconds, and two units at speed 4 take 0.5.
        world.Update(deltaTime);
    }
    EXPECT_NEAR(PositionOf(agents.back()).x, 102, 0.1f);
    EXPECT_EQ(world.Get<CrowdPath>(agents.back()).State, PathState::Failed);
}

TEST_F(Walking, OncomingAgentsPassEachOther) {
    const Entity east = AddAgent({-5, 0, 0});
    const Entity west = AddAgent({5, 0, 0});
    SendTo(east, {6, 0, 0});
    SendTo(west, {-6, 0, 0});
    // Each has 11 units to go on the same line, which takes 2.75 seconds at speed 4 and leaves
    // 0.45 for stepping aside.
    Run(3.2f);
    EXPECT_TRUE(world.Get<CrowdBody>(east).IsStopped && world.Get<CrowdBody>(west).IsStopped);
}

TEST_F(Walking, AgentWaitsAtAClosedGateAndSurvivesBeingMovedOrMisled) {
    const Mesh::PieceId gate = CloseDoorway();
    CloseFarOpening();
    // The start is three units above the floor. Run looks for the mesh after its first update, so
    // the agent must be on the ground by then.
    const Entity agent = AddAgent({-5, 3, 0});
    SendTo(agent, {5, 0, 0});
    Run(3);
    EXPECT_EQ(world.Get<CrowdPath>(agent).State, PathState::FinishedPartialPath);
    EXPECT_LT(Distance(PositionOf(agent), {-0.5f, 0, 0}), 0.5f);

    // No new SendTo follows: with AutoRepath still on, the agent has to find the reopened doorway
    // by itself.
    Mesh::Default().Remove(gate);
    Run(2);
    EXPECT_EQ(world.Get<CrowdPath>(agent).State, PathState::Finished);

    // Written between two runs, so the jump does not enter the measured speed. The goal that
    // follows is not a number and must leave the agent where it was put.
    world.Write<LocalTransform>(agent).Position = {-10, 0, 10};
    SendTo(agent, {std::nanf(""), 0, 0});
    Run(0.2f);
    EXPECT_LT(Distance(PositionOf(agent), {-10, 0, 10}), 0.001f);
}

} // namespace
} // namespace Orvane::Navigation
