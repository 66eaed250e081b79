/*
 * Declares the function that adds the rarity upgrade's types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ItemRarityUpgrade {

void RegisterItemRarityUpgradeTypes(Module& module);

} // namespace Orvane::Client::ItemRarityUpgrade
