/*
 * Lets callers register the equipment state types without the registry header.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterEquipmentStateTypes(Module& module);

} // namespace Orvane::State
