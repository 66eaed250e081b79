#pragma once

#include <cstdint>

#include "platform/ecs/component.h"
#include "platform/navigation/geometry.h"
#include "platform/navigation/mesh_location.h"

// A member of the crowd is an entity with CrowdAgent, CrowdBody and a LocalTransform. With CrowdLocomotion, CrowdPath
// and CrowdPathNode it walks; without them it is an obstacle that nothing moves.
namespace Orvane::Navigation {

struct CrowdAgent {
    std::uint32_t Layers = 1;
};

struct CrowdBody {
    // The direction in which the agent wants to go; zero when it does not.
    Vector3 Force;
    // How it really moved in the last frame.
    Vector3 Velocity;
    Vector3 Destination;
    float RemainingDistance = 0;
    // Also set by the crowd, on arrival. Walkers go round a stopped agent and do not push it.
    bool IsStopped = true;
    // Set by the crowd while the agent has somewhere to go but no way to get nearer.
    bool IsWaiting = false;

    void SetDestination(const Vector3& destination) {
        Destination = destination;
        IsStopped = false;
    }

    void Stop() {
        Velocity = {};
        IsStopped = true;
    }
};

struct CrowdLocomotion {
    float Speed = 3.5f;
    float Acceleration = 100;
    // Radians a second.
    float AngularSpeed = 4 * Pi;
    float StoppingDistance = 0.1f;
    // Slows down ahead of the destination instead of stopping dead.
    bool AutoBraking = false;
};

struct CrowdShape {
    float Radius = 0.5f;
    float Height = 2;
};

// Drifts away from the shapes within Radius, at up to Weight metres a second for each.
struct CrowdSeparation {
    float Radius = 0.5f;
    float Weight = 1;
    // The layers of the agents to keep away from; 0 means all.
    std::uint32_t Layers = 0;
};

// Agents with this and a CrowdShape do not walk through each other.
struct CrowdCollider {};

enum class PathState : std::uint8_t {
    WaitingForNewPath,
    // The search was put off to a later frame.
    InProgress,
    // The agent has arrived.
    Finished,
    FinishedFullPath,
    FinishedPartialPath,
    // The agent or its destination is too far from the mesh.
    Failed,
    // Set by the game: go straight at the destination, until the state is set back to WaitingForNewPath.
    Invalid,
};

struct CrowdPath {
    PathState State = PathState::WaitingForNewPath;
    // The mesh is baked for one kind of walker, number 0.
    int AgentTypeId = 0;
    Navigation::AreaMask AreaMask = AllAreas;
    // Whether the path follows a destination that moves.
    bool AutoRepath = true;
    // How far from the agent and from its destination the mesh is looked for.
    Vector3 MappingExtent{10, 10, 10};

    // The rest is the crowd's own.
    MeshLocation Location;
    MeshLocation EndLocation;
    // The destination that the path leads to, and the one it was last searched for.
    Vector3 Goal;
    Vector3 SearchedGoal;
    float SearchCooldown = 0;
    std::uint32_t MeshRevision = 0;
};

// The polygons of the path that are still ahead. Empty while the agent goes straight.
struct CrowdPathNode {
    static constexpr auto Traits = Ecs::BufferOf(32);
    PolygonId Polygon = 0;
};

} // namespace Orvane::Navigation
