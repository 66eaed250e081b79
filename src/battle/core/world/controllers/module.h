#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The scene components that create the world of a battle and take it down.
void RegisterWorldControllerTypes(Module& module);

} // namespace Orvane::Battle
