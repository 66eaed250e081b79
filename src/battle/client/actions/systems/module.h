#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The choice of one request among those of the input, and what the screens learn of it.
void RegisterPlayerActionTypes(Module& module);

} // namespace Orvane::Battle
