/*
 * Declares the function that registers the tutorial's types with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Tutorial {

void RegisterTutorialTypes(Module& module);

} // namespace Orvane::Client::Tutorial
