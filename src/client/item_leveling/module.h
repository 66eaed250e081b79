/*
 * Declares the call that registers the item leveling types with a given module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ItemLeveling {

void RegisterItemLevelingTypes(Module& module);

} // namespace Orvane::Client::ItemLeveling
