#include "rules/quests/module.h"

#include "configuration/registry/registration.h"
#include "rules/quests/quest_registry.h"

namespace Orvane::Rules {

void RegisterQuestRuleTypes(Module& module) {
    Configuration::AddRegistry<QuestRegistry>(module, "quests", "quests", "Quest");
    Configuration::AddRegistry<QuestChainRegistry>(module, "quests", "questChain", "QuestChain");
}

} // namespace Orvane::Rules
