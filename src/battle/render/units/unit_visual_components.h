#pragma once

#include "platform/ecs/component.h"

namespace Orvane::Battle {

// Whether an acting unit shows as fighting, and until when.
struct InCombatState {
    bool IsActive = false;
    float FinishTime = 0;
    bool HasTarget = false;

    bool operator==(const InCombatState&) const = default;
};

// The unit's visual entity, which holds the transform of the object that shows it.
struct UnitVisualReference {
    Ecs::Entity Value;
};

// The entity of the unit's widgets.
struct UnitUIReference {
    Ecs::Entity Entity;
};

} // namespace Orvane::Battle
