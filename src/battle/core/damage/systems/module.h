#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The damage group, its replication and the energy shield.
void RegisterDamageTypes(Module& module);

} // namespace Orvane::Battle
