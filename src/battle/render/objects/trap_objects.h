#pragma once

#include "battle/core/world/visual_blueprint_authoring.h"
#include "core/container/data.h"

namespace Orvane::Battle {

// What a trap's group hears of it.

// It went off.
struct TrapActivatedEvent : Event {};

// It was hurt.
struct TrapHealthChangedEvent : SingletonEvent<TrapHealthChangedEvent> {};

// A singleton: the widgets of a trap, for the scene to name.
struct TrapUIBlueprint : IVisualObjectReference {};

} // namespace Orvane::Battle
