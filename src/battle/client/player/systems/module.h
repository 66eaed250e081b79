#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The local player's unit: its making, and keeping it in step with the stored player.
void RegisterPlayerTypes(Module& module);

} // namespace Orvane::Battle
