#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// Distances to the player, its choice of a target, its attacks and their series.
void RegisterPlayerAttackTypes(Module& module);

} // namespace Orvane::Battle
