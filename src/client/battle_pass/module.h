/*
 * Declares the one call that registers the battle pass types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::BattlePass {

void RegisterBattlePassTypes(Module& module);

} // namespace Orvane::Client::BattlePass
