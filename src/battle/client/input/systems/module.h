#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The components that bring the stick and the buttons into the battle.
void RegisterPlayerInputTypes(Module& module);

// What it is made of, one file each.
void AddInputAuthorings(Module& module);
void AddEffectAuthorings(Module& module);

} // namespace Orvane::Battle
