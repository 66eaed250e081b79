/*
 * Fills the tree with what scenarios need, first the config loader for their package, then the
 * service and the two dialogue providers, and at the end sets up two model states through the
 * store.
 */
#include "client/scenarios/scenario_package_activator.h"

#include "client/scenarios/scenario_dialogue_providers.h"
#include "configuration/packages/config_activators.h"
#include "model/npcs/spawned_npcs_state.h"
#include "model/scenarios/quest_item_notification_state.h"
#include "rules/scenarios/scenario_service.h"

namespace Orvane::Client::Scenarios {

Task<> ScenarioPackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<Configuration::LoadConfigsActivator>("scenarios");
    tree.Register<Rules::ScenarioService>();
    tree.Register<ScenarioDialogueMessagesProvider>();
    tree.Register<ScenarioDialogueOptionsProvider>();
    store->Dispatch(InitializeState::Of<Model::SpawnedNpcsState>(),
                    InitializeState::Of<Model::QuestItemCollectedNotificationState>());
    // Nothing above awaits, so all the work is done before the caller receives the task, and the
    // cancellation source goes unused.
    return {};
}

} // namespace Orvane::Client::Scenarios
