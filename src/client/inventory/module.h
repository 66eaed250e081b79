/*
 * Declares the one function that registers the inventory's types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Inventory {

void RegisterInventoryTypes(Module& module);

} // namespace Orvane::Client::Inventory
