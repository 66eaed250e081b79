#include "client/global_map/module.h"

#include "client/global_map/location_selection_analytics.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::GlobalMap {

void RegisterGlobalMapTypes(Module& module) {
    module.Add<LocationSelectionAnalyticsController>();
}

} // namespace Orvane::Client::GlobalMap
