#pragma once

#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// On a unit that dashes at another.
struct DashActionData {
    Ecs::Entity Target;
    Ecs::Entity EffectEntity;
    // The dash has arrived once it is this near.
    float DistanceSq = 0;
    bool IsCompleted = false;
    // The arrival plays the follow-up pass of the effect's group.
    bool TriggerEffects = false;
};

// On a unit that dashes in a direction.
struct UntargetedDashActionData {
    // It has bumped into something.
    bool IsCompleted = false;
    Ecs::Entity EffectEntity;
    Vector3 DashDirection;
    // Where to stop; zero until the bump.
    Vector3 BumpPosition;
};

} // namespace Orvane::Battle
