/*
 * Adds the energy keys' preview component to the module it is handed, and does nothing else.
 */
#include "client/energy_keys/module.h"

#include "client/energy_keys/energy_keys_preview.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::EnergyKeys {

void RegisterEnergyKeysTypes(Module& module) {
    module.Add<EnergyKeysPreviewUIComponent>();
}

} // namespace Orvane::Client::EnergyKeys
