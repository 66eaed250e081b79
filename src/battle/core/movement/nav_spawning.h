#pragma once

#include "platform/base/math/vector.h"
#include "platform/ecs/component_type.h"

namespace Orvane::Ecs {
class CommandBuffer;
}

// The making of agents and obstacles. Their archetypes are in nav_aspects.h.
namespace Orvane::Battle::NavigationUtils {

struct SpawnParameters {
    // For an obstacle, the entity that gets an ObstacleReference to it; may be null.
    Ecs::Entity LinkedEntity;
    Vector3 Position;
    Vector3 Offset;
    // The radius.
    float Size = 0;
};

Ecs::Entity SpawnAgent(const Ecs::Archetype& archetype, Ecs::CommandBuffer& commands, const SpawnParameters& parameters,
                       bool withCollider);
Ecs::Entity SpawnObstacle(const Ecs::Archetype& archetype, Ecs::CommandBuffer& commands,
                          const SpawnParameters& parameters, bool withCollider);

void AddAgentShapeComponent(Ecs::CommandBuffer& commands, Ecs::Entity entity, float radius);
void AddAgentSeparationComponent(Ecs::CommandBuffer& commands, Ecs::Entity entity, float radius);
void SetNavMeshPathComponent(Ecs::CommandBuffer& commands, Ecs::Entity entity);
void SetAgentSteeringComponent(Ecs::CommandBuffer& commands, Ecs::Entity entity);
void SetNavObjectParameters(Ecs::CommandBuffer& commands, Ecs::Entity entity, float radius);

// The radius that stands for a box.
constexpr float GetAgentRadius(const Vector3& size) {
    return (size.x + size.z) / 2;
}

} // namespace Orvane::Battle::NavigationUtils
