/*
 * Declares the registration of the news type, with Module only forward-declared.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Services {

void RegisterNewsTypes(Module& module);

} // namespace Orvane::Services
