/*
 * Declares the one entry point that registers traps with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterTrapTypes(Module& module);

} // namespace Orvane::Battle
