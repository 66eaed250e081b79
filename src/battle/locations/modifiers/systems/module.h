/*
 * Declares the registration of the location modifier types, with Module only forward-declared.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterLocationModifierTypes(Module& module);

} // namespace Orvane::Battle
