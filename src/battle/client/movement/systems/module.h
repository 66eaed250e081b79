#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// Steering, and the navigation singletons of a battle.
void RegisterPlayerMovementTypes(Module& module);

} // namespace Orvane::Battle
