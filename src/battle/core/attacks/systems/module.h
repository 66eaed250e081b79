#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// Weapon attacks, from the request to the hit, and the pauses between them.
void RegisterAttackTypes(Module& module);

} // namespace Orvane::Battle
