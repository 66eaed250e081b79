#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// Agents and obstacles, the crowd that moves them, and the walking and turning of units.
void RegisterMovementTypes(Module& module);

} // namespace Orvane::Battle
