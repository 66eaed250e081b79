/*
 * Declares the function that adds the container screens to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ContainerScreens {

void RegisterContainerScreenTypes(Module& module);

} // namespace Orvane::Client::ContainerScreens
