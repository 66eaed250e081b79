/*
 * Declares the function that registers this package's types.
 */
#pragma once

namespace Orvane {
// Declared only, as a reference needs no definition.
class Module;
}

namespace Orvane::Battle {

void RegisterBattleCorePackageTypes(Module& module);

} // namespace Orvane::Battle
