/*
 * Declares the registration function; a reference parameter needs no more than the forward
 * declaration.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterLootContainerTypes(Module& module);

} // namespace Orvane::Battle
