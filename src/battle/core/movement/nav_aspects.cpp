/*
 * Gives access to the crowd components of agents and obstacles, and lists the component types that
 * their archetypes are made of. An agent has all that an obstacle has, plus locomotion, a path and
 * a direction history.
 */
#include "battle/core/movement/nav_aspects.h"

#include "battle/core/movement/navigation_components.h"
#include "platform/ecs/entity_manager.h"
#include "platform/ecs/local_transform.h"
#include "platform/navigation/crowd_components.h"

namespace Orvane::Battle {

using namespace Ecs;
using namespace Navigation;

namespace {

// Takes the archetype by value, so the two types are added to a copy.
Archetype WithCollider(Archetype archetype) {
    archetype.push_back(ComponentType::Of<CrowdCollider>());
    archetype.push_back(ComponentType::Of<CrowdSeparation>());
    return archetype;
}

} // namespace

// The reverse of SetPosition, so both need the same offset. With an offset of (0, 5, 0), an agent
// whose transform is at height 7 is at height 2 in the battle world.
Vector3 NavObjectAspect::GetPosition(const Vector3& offset) const {
    return entities.Get<LocalTransform>(Entity).Position - offset;
}

void NavObjectAspect::SetPosition(const Vector3& position, const Vector3& offset) const {
    entities.Write<LocalTransform>(Entity).Position = position + offset;
}

Archetype NavObstacleAspect::ComponentsWithoutCollider() {
    return ArchetypeOf<CrowdAgent, NavObjectParameters, LocalTransform, CrowdBody, CrowdShape>();
}

Archetype NavObstacleAspect::Components() {
    return WithCollider(ComponentsWithoutCollider());
}

Archetype NavAgentAspect::ComponentsWithoutCollider() {
    return ArchetypeOf<CrowdAgent, NavObjectParameters, LocalTransform, CrowdBody, CrowdShape, CrowdLocomotion,
                       CrowdPath, CrowdPathNode, NavAgentDirectionHistory>();
}

Archetype NavAgentAspect::Components() {
    return WithCollider(ComponentsWithoutCollider());
}

Vector3 NavAgentAspect::Velocity() const {
    return entities.Get<CrowdBody>(Entity).Velocity;
}

void NavAgentAspect::Stop() const {
    entities.Write<CrowdBody>(Entity).Stop();
}

} // namespace Orvane::Battle
