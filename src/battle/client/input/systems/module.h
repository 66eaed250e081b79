#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The components that bring the stick and the buttons into the battle.
void RegisterPlayerInputTypes(Module& module);

} // namespace Orvane::Battle
