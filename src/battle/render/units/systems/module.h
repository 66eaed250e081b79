#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The look of units: their registries, their visuals and what drives them.
void RegisterUnitVisualTypes(Module& module);

} // namespace Orvane::Battle
