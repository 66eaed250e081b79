#include "client/quests/quest_package_activator.h"

#include "core/store/store_init_state_activator.h"
#include "model/locations/location_progress_state.h"
#include "services/quests/quests_activator.h"

namespace Orvane::Client::Quests {

Task<> QuestPackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Services::QuestsActivator::Install(tree);
    tree.Register<Core::StoreInitStateActivator<Model::LocationProgressState>>();
    return {};
}

} // namespace Orvane::Client::Quests
