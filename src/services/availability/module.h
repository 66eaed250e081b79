/*
 * Declares the function that adds the availability services' types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Services {

void RegisterAvailabilityServiceTypes(Module& module);

} // namespace Orvane::Services
