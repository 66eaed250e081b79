#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// What shows a battle: its package, its warm-up, and the proxies that carry the battle to the presentation.
void RegisterBattlePresentationTypes(Module& module);

} // namespace Orvane::Battle
