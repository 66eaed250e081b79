/*
 * Ends a unit's action and works out which way an acting unit looks. Finish leaves the two phase
 * flags alone: InterruptActionSystem switches them off itself, and RemoveActionDataSystem calls it
 * only once both are off.
 */
#include "battle/core/actions/action_utils.h"

#include "battle/core/actions/action_components.h"
#include "battle/core/units/blocker_utils.h"
#include "core/numbers/math_utils.h"
#include "platform/ecs/entity_manager.h"
#include "platform/ecs/local_transform.h"

namespace Orvane::Battle::ActionUtils {

using namespace Ecs;

void Finish(EntityManager& entities, Entity unit) {
    entities.Set(unit, ActionData{});
    entities.SetEnabled<ActionData>(unit, false);
    // The counterpart of AddBlocker in ActionPrepareSystem, with the same two blockers and the
    // same source.
    BlockerUtils::RemoveBlocker<MoveBlocker, WeaponChangeBlocker>(entities, unit, BlockerSource::Action);
}

std::optional<Vector2> DirectionTo(const EntityManager& entities, const Vector3& from, Entity target) {
    const auto* transform = entities.Find<LocalTransform>(target);
    if (!transform) {
        return std::nullopt;
    }
    return Core::MathUtils::ToFloat2(transform->Position - from);
}

std::optional<Vector2> AimDirection(const EntityManager& entities, const Vector3& from, const ActionTarget& aim) {
    // A fixed direction wins even when there is a target too, so the target's position is not read
    // then.
    if (aim.UseDirection) {
        return Core::MathUtils::ToFloat2(aim.Direction);
    }
    return aim.HasTarget ? DirectionTo(entities, from, aim.Target) : std::nullopt;
}

} // namespace Orvane::Battle::ActionUtils
