#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "configuration/core/item_registry.h"
#include "model/item_upgrades/item_upgrade_events.h"

namespace Orvane::Client::ItemTierUpgrade {

// Reports each tier upgrade with the recipe's prices, which a free upgrade reports as well.
class ItemTierUpgradeAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnItemTierUpgraded(const Model::ItemTierUpgradeCompleted& completed);

    Need<Configuration::ItemRegistry> itemRegistry;

    ORVANE_FIELDS(itemRegistry)
    ORVANE_HANDLERS(OnItemTierUpgraded)
};

} // namespace Orvane::Client::ItemTierUpgrade
