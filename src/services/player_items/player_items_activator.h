#pragma once
#include "core/declarations.h"

namespace Orvane::Services::PlayerItemsActivator {

// The three providers of container contexts, and PlayerItems over them.
void Install(DependencyTree& tree);

} // namespace Orvane::Services::PlayerItemsActivator
