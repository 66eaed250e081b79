/*
 * Declares the call that registers the maze rule types with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterMazeRuleTypes(Module& module);

} // namespace Orvane::Rules
