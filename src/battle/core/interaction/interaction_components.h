#pragma once

#include "core/ids/ids.h"
#include "platform/ecs/component.h"

namespace Orvane::Battle {

// On the acting unit, from the request to the end of the step in which the cast begins.
struct InteractActionParameters {
    static constexpr auto Traits = Ecs::Enableable;

    Core::InteractionId Id;
    // The InteractableObjectOwner of the object.
    Ecs::Entity ObjectOwner;
    int TickCount = 0;
    // Tells one go from the next: the frame count at the time of the request.
    int ActionId = 0;
};

// On during the prepare phase of an interaction, and to the end of the step in which its cast begins.
struct InteractCastRequest {
    static constexpr auto Traits = Ecs::Enableable;
};

// Who is working a mine or a terminal.
struct ExecuteParameters {
    Ecs::Entity Owner;
    bool IsInterrupted = false;
    bool IsPrivate = false;
    int ActionId = 0;
};

struct InteractionObjectState {
    bool IsActive = false;

    bool operator==(const InteractionObjectState&) const = default;
};

// How near a unit must be to start an interaction with the object.
struct InteractionDistance {
    float DistanceSq = 0;
    float Distance = 0;
};

// The terminal, trap, knockdown or mine that an interactable object stands for; null for one placed in the scene.
struct InteractableObjectOwner {
    Ecs::Entity Entity;
};

} // namespace Orvane::Battle
