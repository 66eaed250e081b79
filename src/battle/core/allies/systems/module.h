/*
 * Declares the call that registers the allies' systems for battle.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterAllyTypes(Module& module);

} // namespace Orvane::Battle
