#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/item_upgrades/item_upgrade_events.h"

namespace Orvane::Client::ItemLeveling {

// Reports each level upgrade: the levels before and after, the experience and the price of the choice.
class ItemLevelUpgradeAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnItemTypedRankUpgradeCreateItem(const Model::ItemLevelUpgradeCompleted& completed);

    ORVANE_HANDLERS(OnItemTypedRankUpgradeCreateItem)
};

} // namespace Orvane::Client::ItemLeveling
