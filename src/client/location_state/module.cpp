#include "client/location_state/module.h"

#include "client/location_state/location_state_provider_activator.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::LocationState {

void RegisterLocationStateTypes(Module& module) {
    module.Add<UnitDiedLocationController>();
}

} // namespace Orvane::Client::LocationState
