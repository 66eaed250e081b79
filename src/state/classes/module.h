/*
 * Declares the registration of the player class types for a given `Module`.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterClassStateTypes(Module& module);

} // namespace Orvane::State
