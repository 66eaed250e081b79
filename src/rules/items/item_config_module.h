/*
 * Offers the single call that adds the item registries and enchanters to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterItemConfigTypes(Module& module);

} // namespace Orvane::Rules
