/*
 * Declares the function that registers the situational tutorial controllers with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Tutorial {

void RegisterSituationalTutorialTypes(Module& module);

} // namespace Orvane::Client::Tutorial
