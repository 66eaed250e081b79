/*
 * Declares the registration function; Module is taken by reference, so a forward declaration is
 * enough.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterLocationSetupTypes(Module& module);

} // namespace Orvane::Battle
