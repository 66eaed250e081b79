/*
 * Adds the hub's one root component to the module it is given.
 */
#include "client/class_hub/module.h"

#include "client/class_hub/class_background_group_root.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ClassHub {

void RegisterClassHubTypes(Module& module) {
    module.Add<ClassBackgroundGroupRootUIComponent>();
}

} // namespace Orvane::Client::ClassHub
