/*
 * Declares the one function through which the ground tooltip types join a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Tutorial {

void RegisterGroundTooltipTypes(Module& module);

} // namespace Orvane::Client::Tutorial
