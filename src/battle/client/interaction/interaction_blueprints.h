#pragma once

#include "battle/core/world/visual_blueprint_authoring.h"

namespace Orvane::Battle {

// Singletons: what is placed at a fallen player, at a trap, and at a dead unit that leaves loot.
struct UnitKnockdownBlueprint : IVisualObjectReference {};
struct TrapInteractionBlueprint : IVisualObjectReference {};
struct UnitContainerBlueprint : IVisualObjectReference {};

} // namespace Orvane::Battle
