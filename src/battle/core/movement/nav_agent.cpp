/*
 * Steers a unit's agent by writing to its crowd components, turning battle positions into the
 * agent's by adding the offset. SetDestination walks along a found path, MoveTowards goes without
 * one, and a unit may switch between the two from one update to the next.
 */
#include "battle/core/movement/nav_agent.h"

#include "battle/core/movement/nav_aspects.h"
#include "battle/core/movement/navigation_components.h"
#include "platform/ecs/entity_manager.h"
#include "platform/navigation/crowd_components.h"

namespace Orvane::Battle::NavMeshAgentExtensions {

using namespace Ecs;
using namespace Navigation;

void MoveTowards(EntityManager& entities, NavMeshAgentReference agent, const Vector3& point, const Vector3& offset) {
    entities.Write<CrowdBody>(agent.Entity).SetDestination(point + offset);
    CrowdPath& path = entities.Write<CrowdPath>(agent.Entity);
    const bool mayFollowPath = path.AutoRepath || !entities.Get<CrowdPathNode>(agent.Entity).IsEmpty();
    path.AutoRepath = !mayFollowPath;
    if (mayFollowPath) {
        path.State = PathState::Invalid;
    }
}

void SetDestination(EntityManager& entities, NavMeshAgentReference agent, const Vector3& position,
                    const Vector3& offset) {
    entities.Write<CrowdBody>(agent.Entity).SetDestination(position + offset);
    CrowdPath& path = entities.Write<CrowdPath>(agent.Entity);
    path.AutoRepath = true;
    // Only an Invalid path is set to wait again. Other states are kept, so a caller may repeat
    // this every update without restarting a path under way.
    if (path.State == PathState::Invalid) {
        path.State = PathState::WaitingForNewPath;
    }
}

void SetPosition(EntityManager& entities, NavMeshAgentReference agent, const Vector3& position, const Vector3& offset) {
    NavAgentAspect(entities, agent.Entity).SetPosition(position, offset);
    // The whole path component is replaced, so each field goes back to its default.
    entities.Set(agent.Entity, CrowdPath{});
}

void Stop(EntityManager& entities, NavMeshAgentReference agent) {
    NavAgentAspect(entities, agent.Entity).Stop();
}

} // namespace Orvane::Battle::NavMeshAgentExtensions
