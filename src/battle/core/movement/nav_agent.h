#pragma once

#include "battle/core/movement/navigation_components.h"

namespace Orvane::Ecs {
class EntityManager;
}

// What can be asked of a unit's agent. Positions are those of the battle world, and `offset` is the NavMeshOffset.
namespace Orvane::Battle::NavMeshAgentExtensions {

// Goes straight at the point, sliding along what is in the way.
void MoveTowards(Ecs::EntityManager& entities, NavMeshAgentReference agent, const Vector3& point,
                 const Vector3& offset);

// Finds a way to the position.
void SetDestination(Ecs::EntityManager& entities, NavMeshAgentReference agent, const Vector3& position,
                    const Vector3& offset);

// Teleports. The unit follows its agent in the next simulation.
void SetPosition(Ecs::EntityManager& entities, NavMeshAgentReference agent, const Vector3& position,
                 const Vector3& offset);

void Stop(Ecs::EntityManager& entities, NavMeshAgentReference agent);

} // namespace Orvane::Battle::NavMeshAgentExtensions
