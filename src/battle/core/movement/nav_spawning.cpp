/*
 * Creates the crowd entities that stand for units and obstacles, recording all the work in a
 * command buffer. SpawnStanding does what both kinds need; SpawnAgent then adds a destination,
 * path settings and steering, while SpawnObstacle links the result to another entity.
 */
#include "battle/core/movement/nav_spawning.h"

#include "battle/core/movement/navigation_components.h"
#include "platform/ecs/command_buffer.h"
#include "platform/ecs/local_transform.h"
#include "platform/navigation/crowd_components.h"

namespace Orvane::Battle::NavigationUtils {

using namespace Ecs;
using namespace Navigation;

namespace {

constexpr float Height = 2;
constexpr float SeparationWeight = 2;

// The flag withCollider decides only about the separation values. Nothing here adds a
// CrowdCollider, so that has to come from the archetype.
Entity SpawnStanding(const Archetype& archetype, CommandBuffer& commands, const SpawnParameters& parameters,
                     bool withCollider) {
    const Entity entity = commands.CreateEntity(archetype);
    commands.Set(entity, LocalTransform{.Position = parameters.Position + parameters.Offset});
    AddAgentShapeComponent(commands, entity, parameters.Size);
    if (withCollider) {
        AddAgentSeparationComponent(commands, entity, parameters.Size);
    }
    // Set with or without a collider, so that the values are there if one is switched on later.
    SetNavObjectParameters(commands, entity, parameters.Size);
    return entity;
}

} // namespace

Entity SpawnAgent(const Archetype& archetype, CommandBuffer& commands, const SpawnParameters& parameters,
                  bool withCollider) {
    const Entity agent = SpawnStanding(archetype, commands, parameters, withCollider);
    // The destination is the agent's own place, offset included, so a new agent has nowhere to go
    // until it is given a target.
    commands.Set(agent, CrowdBody{.Destination = parameters.Position + parameters.Offset, .IsStopped = false});
    SetNavMeshPathComponent(commands, agent);
    SetAgentSteeringComponent(commands, agent);
    commands.SetName(agent, "NavAgent");
    return agent;
}

Entity SpawnObstacle(const Archetype& archetype, CommandBuffer& commands, const SpawnParameters& parameters,
                     bool withCollider) {
    const Entity obstacle = SpawnStanding(archetype, commands, parameters, withCollider);
    commands.SetName(obstacle, "NavObstacle");
    // A null LinkedEntity means that nobody needs to find the obstacle again.
    if (!parameters.LinkedEntity.IsNull()) {
        commands.Add(parameters.LinkedEntity, ObstacleReference{obstacle});
    }
    return obstacle;
}

void AddAgentShapeComponent(CommandBuffer& commands, Entity entity, float radius) {
    commands.Add(entity, CrowdShape{.Radius = radius, .Height = Height});
}

void AddAgentSeparationComponent(CommandBuffer& commands, Entity entity, float radius) {
    commands.Add(entity, CrowdSeparation{.Radius = radius, .Weight = SeparationWeight, .Layers = 0});
}

void SetNavMeshPathComponent(CommandBuffer& commands, Entity entity) {
    commands.Set(entity, CrowdPath{
                             .State = PathState::WaitingForNewPath,
                             .AgentTypeId = 0,
                             .AreaMask = AllAreas,
                             .AutoRepath = true,
                             .MappingExtent = {10, 10, 10},
                         });
}

// The speed comes from the unit, once that has its parameters.
void SetAgentSteeringComponent(CommandBuffer& commands, Entity entity) {
    // The angular speed of 4 * Pi is two full turns in radians. Braking is off, so the agent is
    // not told to slow down as it nears its destination.
    commands.Set(entity, CrowdLocomotion{
                             .Speed = 0,
                             .Acceleration = 100,
                             .AngularSpeed = 4 * Pi,
                             .StoppingDistance = 0.1f,
                             .AutoBraking = false,
                         });
}

// Height and weight are the same constants that the shape and the separation get. Keep them equal,
// or an agent would change when its collider is rebuilt from these values.
void SetNavObjectParameters(CommandBuffer& commands, Entity entity, float radius) {
    commands.Set(entity, NavObjectParameters{.Radius = radius, .Height = Height, .Weight = SeparationWeight});
}

} // namespace Orvane::Battle::NavigationUtils
