/*
 * Adds both location entry controllers to the module's types; a new controller of this folder has
 * to be listed here too.
 */
#include "client/location_entry/module.h"

#include "client/location_entry/location_data_controller.h"
#include "client/location_entry/location_paid_entrance_controller.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client {

void RegisterLocationEntryTypes(Module& module) {
    module.Add<LocationDataController, LocationPaidEntranceController>();
}

} // namespace Orvane::Client
