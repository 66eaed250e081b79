#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The fixed-step group, and in it the pipeline that times and interrupts actions.
void RegisterActionTypes(Module& module);

} // namespace Orvane::Battle
