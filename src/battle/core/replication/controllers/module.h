#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The scene components that look after the relay client during a battle.
void RegisterRelayControllerTypes(Module& module);

} // namespace Orvane::Battle
