#pragma once

#include <optional>

#include "battle/core/actions/action_components.h"

namespace Orvane::Ecs {
class EntityManager;
}

namespace Orvane::Battle::ActionUtils {

// Forgets the unit's action and lets it move and change weapon again.
void Finish(Ecs::EntityManager& entities, Ecs::Entity unit);

// The way over the ground to an entity, not normalised. Nothing when the entity has no position.
std::optional<Vector2> DirectionTo(const Ecs::EntityManager& entities, const Vector3& from, Ecs::Entity target);

// Where a unit that stands at `from` looks while it acts, if anywhere.
std::optional<Vector2> AimDirection(const Ecs::EntityManager& entities, const Vector3& from, const ActionTarget& aim);

} // namespace Orvane::Battle::ActionUtils
