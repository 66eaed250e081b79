/*
 * Declares the call that adds the location state types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterLocationStateTypes(Module& module);

} // namespace Orvane::State
