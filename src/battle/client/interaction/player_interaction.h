#pragma once

#include "model/battle/interactable_object_type.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// On the local player: the nearest object that can be used.
struct InteractTarget {
    bool HasTarget = false;
    Ecs::Entity Value;

    bool operator==(const InteractTarget&) const = default;
};

// On the local player. No interaction starts while it is on.
struct InteractionCooldown {
    static constexpr auto Traits = Ecs::Enableable;

    double EndCooldown = 0;
};

// An entity of its own, from the start of an interaction until its outcome is known.
struct InteractRequest {
    Ecs::Entity InteractableObject;
    bool IsComplete = false;
    double InteractionEndTime = 0;
    int ActionId = 0;
    Ecs::Entity Actor;
};

// A singleton: the kinds of object that cannot be targeted. It reaches the objects that exist when it is written.
struct BlockInteractableObjects {
    Model::InteractableObjectType Mask{};
};

} // namespace Orvane::Battle
