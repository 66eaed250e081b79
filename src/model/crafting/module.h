/*
 * Declares the crafting registration; a forward declaration of Module is enough for the reference.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Model {

void RegisterCraftingModelTypes(Module& module);

} // namespace Orvane::Model
