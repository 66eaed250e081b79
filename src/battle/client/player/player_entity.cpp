/*
 * Finds the entity under local control by its PlayerControlTarget component. Both overloads test
 * before they fetch, so a world that is not created or has no such entity gives an empty result.
 */
#include "battle/client/player/player_entity.h"

#include "battle/core/units/unit_tags.h"
#include "battle/core/world/ecs_world.h"

namespace Orvane::Battle {

std::optional<Ecs::Entity> PlayerAuthoringUtils::TryGetPlayerEntity(const EcsWorld& world) {
    return world.IsCreated() ? TryGetPlayerEntity(world.Value()) : std::nullopt;
}

std::optional<Ecs::Entity> PlayerAuthoringUtils::TryGetPlayerEntity(const Ecs::EntityManager& entities) {
    if (!entities.HasSingleton<PlayerControlTarget>()) {
        return std::nullopt;
    }
    return entities.SingletonEntity<PlayerControlTarget>();
}

} // namespace Orvane::Battle
