/*
 * Declares the call that registers battle pass configs and unpacking components.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterBattlePassRuleTypes(Module& module);

} // namespace Orvane::Rules
