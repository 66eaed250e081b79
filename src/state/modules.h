#pragma once

namespace Orvane::State {

// Adds the module of every folder of this layer: all that it takes to read and write stored player state.
void RegisterStateModules();

} // namespace Orvane::State
