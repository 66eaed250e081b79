/*
 * Declares the one call that registers the loot popup types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::LootPopup {

void RegisterLootPopupTypes(Module& module);

} // namespace Orvane::Client::LootPopup
