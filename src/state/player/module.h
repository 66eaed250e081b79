/*
 * Declares the registration function for the player state types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterPlayerStateTypes(Module& module);

} // namespace Orvane::State
