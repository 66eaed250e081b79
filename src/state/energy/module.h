/*
 * Forward-declares Module, so registering the energy state types needs no registry header.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterEnergyStateTypes(Module& module);

} // namespace Orvane::State
