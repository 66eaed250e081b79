/*
 * Declares the notifier registration without pulling in the type registry.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterNotifierStateTypes(Module& module);

} // namespace Orvane::State
