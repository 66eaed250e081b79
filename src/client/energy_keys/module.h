/*
 * Declares the one function through which a module receives the energy-keys types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::EnergyKeys {

void RegisterEnergyKeysTypes(Module& module);

} // namespace Orvane::Client::EnergyKeys
