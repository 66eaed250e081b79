/*
 * Declares the one call that registers mines with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterMineTypes(Module& module);

} // namespace Orvane::Battle
