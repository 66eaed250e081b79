#include "client/item_leveling/module.h"

#include "client/item_leveling/client_item_level_upgrade_service.h"
#include "client/item_leveling/item_level_upgrade_analytics.h"
#include "client/item_leveling/item_level_upgrade_controller.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "model/item_upgrades/item_level_upgrade_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/types/registry.h"
#include "rules/client_core/npc_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/item_donation_registries.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/items/item_leveling_registry.h"

namespace Orvane::Client::ItemLeveling {

void RegisterItemLevelingTypes(Module& module) {
    module.Add<ItemLevelUpgradeController>();
    module.Add<ItemLevelUpgradeAnalyticsController>();
}

} // namespace Orvane::Client::ItemLeveling
