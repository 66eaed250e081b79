#pragma once

#include "battle/core/world/visual_blueprint_authoring.h"
#include "core/container/group_component.h"
#include "platform/base/math/vector.h"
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

// On a visual entity: the unit that it shows.
struct UnitReference {
    Ecs::Entity Value;
};

// On a visual entity: the group of its visual object.
struct UnitVisualGroupReference {
    Handle<GroupComponent> Value;
};

// On a unit whose visual came when it was dead already.
struct DisableVisualTime {
    double Value = 0;
    bool IsDisabled = false;
};

// On a visual entity: how strongly and where, relative to its facing, the unit moves.
struct CurrentMoveData {
    float Force = 0;
    Vector2 Direction;
};

// On a visual entity: the smoothed stance, from 0 at rest to 1 fighting.
struct CurrentInCombatState {
    float CombatStateTransition = 0;
};

// On the unit that the player controls: what the camera follows.
struct UnitCameraTargetReference {
    Handle<Orvane::Transform> Value;
};

// The visuals of players, by sex; both must be there before a player is shown.
struct UnitMaleVisualDefaultBlueprint : IVisualObjectReference {};
struct UnitFemaleVisualDefaultBlueprint : IVisualObjectReference {};

} // namespace Orvane::Battle
