/*
 * Declares the one call that registers everything needed for spawning.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterSpawningTypes(Module& module);

} // namespace Orvane::Battle
