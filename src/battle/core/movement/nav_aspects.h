#pragma once

#include "platform/base/math/vector.h"
#include "platform/ecs/component_type.h"

namespace Orvane::Ecs {
class EntityManager;
}

namespace Orvane::Battle {

// A passing view of something that stands in the crowd. It takes and gives positions of the battle world.
class NavObjectAspect {
public:
    NavObjectAspect(Ecs::EntityManager& entities, Ecs::Entity entity) : Entity(entity), entities(entities) {}

    Vector3 GetPosition(const Vector3& offset) const;
    void SetPosition(const Vector3& position, const Vector3& offset) const;

    const Ecs::Entity Entity;

protected:
    Ecs::EntityManager& entities;
};

class NavObstacleAspect final : public NavObjectAspect {
public:
    using NavObjectAspect::NavObjectAspect;

    static Ecs::Archetype ComponentsWithoutCollider();
    static Ecs::Archetype Components();
};

class NavAgentAspect final : public NavObjectAspect {
public:
    using NavObjectAspect::NavObjectAspect;

    static Ecs::Archetype ComponentsWithoutCollider();
    static Ecs::Archetype Components();

    Vector3 Velocity() const;
    void Stop() const;
};

} // namespace Orvane::Battle
