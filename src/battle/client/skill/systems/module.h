#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The skills of the local player.
void RegisterPlayerSkillTypes(Module& module);

} // namespace Orvane::Battle
