#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "model/item_upgrades/item_modifier_change_state.h"

namespace Orvane::Client::ItemRarityUpgrade {

// Reports each rarity upgrade once its first modifier is chosen: before and after the choice, and the recipe's price,
// which a free upgrade reports as well. It hears the choice before the window's state forgets it.
class UpgradeRarityAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnItemModifierSelectedEvent(const Model::ItemModifierChangeCompleteEvent& event);

    Need<Model::ItemModifierChangeState> itemModifierChangeState;

    ORVANE_FIELDS(itemModifierChangeState)
    ORVANE_HANDLERS(OnItemModifierSelectedEvent)
};

} // namespace Orvane::Client::ItemRarityUpgrade
