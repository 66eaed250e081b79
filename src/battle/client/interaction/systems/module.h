#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// Interactable objects, and the local player's use of them.
void RegisterPlayerInteractionTypes(Module& module);

} // namespace Orvane::Battle
