#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// Effects, the chains that create them, and what starts chains on behalf of units and rooms.
void RegisterEffectTypes(Module& module);

} // namespace Orvane::Battle
