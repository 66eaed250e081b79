/*
 * Declares the registration of container events; Module needs no definition here.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterContainerStateTypes(Module& module);

} // namespace Orvane::State
