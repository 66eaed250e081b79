#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

// What grants the levels, the premium and the experience that a goods pack holds for the battle pass.
void AddBattlePassUnpackingComponents(Module& module);

} // namespace Orvane::Rules
