/*
 * Declares the crafting registration function; Module is taken by reference, so a forward
 * declaration suffices.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Crafting {

void RegisterCraftingTypes(Module& module);

} // namespace Orvane::Client::Crafting
