/*
 * Adds the client's clock, `TimeProvider`, to the types of the given module.
 */
#include "services/time/module.h"

#include "platform/base/types/registry.h"
#include "services/time/time_provider.h"

namespace Orvane::Services {

void RegisterTimeServiceTypes(Module& module) {
    module.Add<TimeProvider>();
}

} // namespace Orvane::Services
