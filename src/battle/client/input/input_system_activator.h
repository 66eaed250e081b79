#pragma once

#include "core/container/dependency_tree.h"

namespace Orvane::Battle {

namespace InputSystemActivator {

// Registers the IKeyboard.
void Install(DependencyTree& tree);

} // namespace InputSystemActivator

} // namespace Orvane::Battle
