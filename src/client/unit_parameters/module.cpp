/*
 * Registers the five UI component types of the unit parameter lists and their notification with
 * the given module, in a single call.
 */
#include "client/unit_parameters/module.h"

#include "client/unit_parameters/unit_parameters_notification.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::UnitParameters {

void RegisterUnitParameterTypes(Module& module) {
    module.Add<UnitParameterInfoUIComponent, UnitParameterInfoContainerUIComponent, UnitParametersGroupUIComponent,
               UnitParametersGroupsContainerUIComponent, UnitParametersNotificationRootUIComponent>();
}

} // namespace Orvane::Client::UnitParameters
