#pragma once

#include "core/container/dependency_tree.h"

namespace Orvane::Services::AvailabilityServiceActivator {

// The package "availability", the availability service with every registered filter, and the reputation service.
void Install(DependencyTree& tree);

} // namespace Orvane::Services::AvailabilityServiceActivator
