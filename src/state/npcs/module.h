/*
 * Declares the registration of the character states for the module list.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterNpcStateTypes(Module& module);

} // namespace Orvane::State
