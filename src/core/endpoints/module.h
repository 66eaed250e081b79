/*
 * Declares the registration of the endpoint types; Module is needed only by name.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Core {

void RegisterEndpointTypes(Module& module);

} // namespace Orvane::Core
