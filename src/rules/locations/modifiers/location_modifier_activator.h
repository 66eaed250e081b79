#pragma once
#include "core/declarations.h"

namespace Orvane::Rules::LocationModifierActivator {

// The selection of modifiers, and all that applies them outside the battle world.
void Install(DependencyTree& tree);

} // namespace Orvane::Rules::LocationModifierActivator
