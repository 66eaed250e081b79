/*
 * Adds the router settings asset type to the module it is given.
 */
#include "core/endpoints/module.h"

#include "core/endpoints/router_url_settings.h"
#include "platform/base/types/registry.h"

namespace Orvane::Core {

void RegisterEndpointTypes(Module& module) {
    module.Add<RouterUrlSettings>();
}

} // namespace Orvane::Core
