#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The battle's HUD: the lookups that carry battle state to screens, and the widgets of the battle itself.
void RegisterHudTypes(Module& module);

} // namespace Orvane::Battle
