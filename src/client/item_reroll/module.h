/*
 * Declares the function that adds the reroll's types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ItemReroll {

void RegisterItemRerollTypes(Module& module);

} // namespace Orvane::Client::ItemReroll
