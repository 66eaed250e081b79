#include "state/modules.h"

#include "platform/base/types/registry.h"
#include "state/containers/module.h"
#include "state/inventory/module.h"
#include "state/time/module.h"

namespace Orvane::State {

void RegisterStateModules() {
    TypeRegistry::AddModule("orvane.state.containers", &RegisterContainerStateTypes);
    TypeRegistry::AddModule("orvane.state.inventory", &RegisterInventoryStateTypes);
    TypeRegistry::AddModule("orvane.state.time", &RegisterTimeStateTypes);
}

} // namespace Orvane::State
