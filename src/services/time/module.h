/*
 * Declares the time registration; forward-declaring `Module` spares includers the registry header.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Services {

void RegisterTimeServiceTypes(Module& module);

} // namespace Orvane::Services
