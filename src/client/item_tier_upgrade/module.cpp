#include "client/item_tier_upgrade/module.h"

#include "client/item_tier_upgrade/item_tier_upgrade_analytics.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::ItemTierUpgrade {

void RegisterItemTierUpgradeTypes(Module& module) {
    module.Add<ItemTierUpgradeAnalyticsController>();
}

} // namespace Orvane::Client::ItemTierUpgrade
