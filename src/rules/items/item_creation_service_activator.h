#pragma once

#include "core/container/dependency_tree.h"

namespace Orvane::Rules::ItemCreationServiceActivator {

// Every registered enchanter, and the services that make items with them.
void Install(DependencyTree& tree);

} // namespace Orvane::Rules::ItemCreationServiceActivator
