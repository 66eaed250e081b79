/*
 * Declares the call that adds the inventory state types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterInventoryStateTypes(Module& module);

} // namespace Orvane::State
