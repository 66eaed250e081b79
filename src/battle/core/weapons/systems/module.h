#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// What a unit derives from its weapons, and the replication of those.
void RegisterWeaponTypes(Module& module);

} // namespace Orvane::Battle
