/*
 * Registers a config loader for each of the two quest packages and then QuestService, whose
 * constructor takes a Ref to IStore.
 */
#include "services/quests/quests_activator.h"

#include "configuration/packages/config_activators.h"
#include "services/quests/quest_service.h"

namespace Orvane::Services::QuestsActivator {

void Install(DependencyTree& tree) {
    tree.Register<Configuration::LoadConfigsActivator>("quests");
    tree.Register<Configuration::LoadConfigsActivator>("quests.client");
    tree.Register<QuestService>();
}

} // namespace Orvane::Services::QuestsActivator
