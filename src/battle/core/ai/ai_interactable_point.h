#pragma once

#include "battle/core/interaction/interaction_components.h"
#include "platform/ecs/entity_manager.h"
#include "platform/ecs/local_transform.h"
#include "rules/units/ally_registry.h"

namespace Orvane::Battle {

// A place that an ally may walk to and use.
struct AIInteractablePoint {
    // Of the object that it belongs to; 0 for a point that stands alone.
    std::int64_t Id = 0;
    Rules::AIInteractTargetType TargetType{};
};

// Defined in the game group, where the location makes a point of it.
struct AIPointDescription {
    Rules::AIInteractTargetType TargetType{};
    Vector3 Position;
    // How near one must be to use it.
    float Range = 0;
    std::int64_t Id = 0;

    bool operator==(const AIPointDescription&) const = default;
};

namespace AIInteractableUtils {

inline Ecs::Archetype AIInteractablePointArchetypeComponents() {
    return Ecs::ArchetypeOf<Ecs::LocalTransform, AIInteractablePoint, InteractionDistance>();
}

inline void SetAIInteractablePoint(Ecs::EntityManager& entities, Ecs::Entity point, std::int64_t id, float distance,
                                   const Ecs::LocalTransform& transform, Rules::AIInteractTargetType targetType) {
    entities.Set(point, AIInteractablePoint{id, targetType});
    entities.Set(point, Ecs::LocalTransform{transform.Position});
    entities.Set(point, InteractionDistance{distance * distance, distance});
}

} // namespace AIInteractableUtils

} // namespace Orvane::Battle
