#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The heal group and its replication.
void RegisterHealingTypes(Module& module);

} // namespace Orvane::Battle
