#include "services/entrance/module.h"

#include "platform/base/types/registry.h"
#include "services/entrance/entrance_activators.h"
#include "services/entrance/global_map_location_group.h"

namespace Orvane::Services {

void RegisterEntranceTypes(Module& module) {
    module.Add<EntrancePackageActivator, GlobalMapLocationGroup>();
}

} // namespace Orvane::Services
