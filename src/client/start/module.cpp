/*
 * Hands the start activators to the module in a single call. Those that take their dependencies
 * through ORVANE_FIELDS belong here; ServerServicesActivator gets its own through its constructor
 * and is registered in the tree during server selection instead.
 */
#include "client/start/module.h"

#include "client/start/client_start_activators.h"
#include "client/start/content_start_activators.h"
#include "client/start/select_server_activator.h"
#include "configuration/localization/localization_state.h"
#include "core/container/markers.h"
#include "core/store/store.h"
#include "model/geo/geo_service_interface.h"
#include "model/match/server_selection_state.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client {

void RegisterStartTypes(Module& module) {
    module.Add<ClientStartActivator, GeoServiceActivator, SelectServerActivator, DownloadControllerActivator,
               StaticUIActivator, FontLoadActivator>();
}

} // namespace Orvane::Client
