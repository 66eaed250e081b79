/*
 * Declares the one function through which the location tutorial controllers join a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Tutorial {

void RegisterLocationTutorialTypes(Module& module);

} // namespace Orvane::Client::Tutorial
