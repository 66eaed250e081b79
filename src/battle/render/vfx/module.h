/*
 * Declares the single call that registers the battle's effect code.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterVFXTypes(Module& module);

} // namespace Orvane::Battle
