/*
 * Declares the battle pass registration; callers need only a reference to `Module`.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::State {

void RegisterBattlePassStateTypes(Module& module);

} // namespace Orvane::State
