/*
 * Fills one dependency tree with the quest service's own registrations, store-state activators for
 * two model states and three classes that deal with quest progress.
 */
#include "client/quests/quest_package_activator.h"

#include "client/quest_progress/active_quests_provider.h"
#include "client/quest_progress/completed_quest_controller.h"
#include "client/quest_progress/quest_progress_controller_factory.h"
#include "core/store/store_init_state_activator.h"
#include "model/locations/location_progress_state.h"
#include "model/quests/quest_objects.h"
#include "services/quests/quests_activator.h"

namespace Orvane::Client::Quests {

// Registering needs no waiting: the work is done before the return, so the cancellation source
// stays unnamed and the task is a default-made one.
Task<> QuestPackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Services::QuestsActivator::Install(tree);
    tree.Register<Core::StoreInitStateActivator<Model::LocationProgressState>>();
    tree.Register<Core::StoreInitStateActivator<Model::QuestObjectsInteractionState>>();
    tree.Register<QuestProgress::QuestProgressControllerFactory>();
    tree.Register<QuestProgress::ActiveQuestsProvider>();
    tree.Register<QuestProgress::CompletedQuestController>();
    return {};
}

} // namespace Orvane::Client::Quests
