/*
 * Declares the function that adds the maze's client types to a given module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Maze {

void RegisterMazeClientTypes(Module& module);

} // namespace Orvane::Client::Maze
