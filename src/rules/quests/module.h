/*
 * Declares the single call that registers the quest registries and the quest id codec with a
 * module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Rules {

void RegisterQuestRuleTypes(Module& module);

} // namespace Orvane::Rules
