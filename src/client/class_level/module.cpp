#include "client/class_level/module.h"

#include "client/class_level/class_level_analytics.h"
#include "client/class_level/class_stat_points_controller.h"
#include "client/class_level/experience_premium.h"
#include "configuration/core/item_registry.h"
#include "core/container/dependency_tree.h"
#include "core/store/store_init_state_activator.h"
#include "model/class_level/class_stat_events.h"
#include "model/class_level/class_stat_upgrade_state.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Client::ClassLevel {

void RegisterClassLevelTypes(Module& module) {
    module.Add<PlayerClassStatPointsController, ClassLevelUpAnalyticsController, StatAnalyticsController,
               ClassExperiencePremiumController>();
}

void InstallClassLevelStates(DependencyTree& tree) {
    tree.Register<Core::StoreInitStateActivator<Model::ClassStatUpgradeState>>();
}

} // namespace Orvane::Client::ClassLevel
