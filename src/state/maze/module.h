/*
 * Declares the maze registration, with Module only named because a reference suffices.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterMazeStateTypes(Module& module);

} // namespace Orvane::State
