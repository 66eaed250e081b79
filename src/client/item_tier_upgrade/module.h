/*
 * Declares the one function that adds the tier upgrade's types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ItemTierUpgrade {

void RegisterItemTierUpgradeTypes(Module& module);

} // namespace Orvane::Client::ItemTierUpgrade
