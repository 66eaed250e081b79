/*
 * Declares the function that registers the location progress types with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterLocationProgressTypes(Module& module);

} // namespace Orvane::Battle
