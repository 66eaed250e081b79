#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// What this client adds to every unit: its logic in the scene, its pack, and control over it.
void RegisterClientUnitTypes(Module& module);

} // namespace Orvane::Battle
