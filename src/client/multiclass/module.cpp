#include "client/multiclass/module.h"

#include "client/multiclass/client_multiclass_service.h"
#include "client/multiclass/multiclass_controllers.h"
#include "core/container/dependency_tree.h"
#include "core/store/store_init_state_activator.h"
#include "model/multiclass/multiclass_create_state.h"
#include "model/multiclass/multiclass_events.h"
#include "model/quests/quest_progress.h"
#include "platform/base/types/registry.h"
#include "rules/containers/player_items_interface.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "services/quests/quest_service.h"
#include "state/classes/player_class_state.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::Multiclass {

void RegisterMulticlassTypes(Module& module) {
    module.Add<ClientMulticlassService, MulticlassUnlockQuestsController, MulticlassAnalyticsController>();
}

void InstallMulticlassServices(DependencyTree& tree) {
    tree.Register<Core::StoreInitStateActivator<Model::MulticlassCreateState>>();
    tree.Register<ClientMulticlassService>();
}

} // namespace Orvane::Client::Multiclass
