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

// The entity of the unit's widgets.
struct UnitUIReference {
    Ecs::Entity Entity;
};

} // namespace Orvane::Battle
