/*
 * Declares the party type registration, with Module only forward-declared to spare includes.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Services {

void RegisterPartyServiceTypes(Module& module);

} // namespace Orvane::Services
