/*
 * Turns a completed tier upgrade into one analytics event, with the tiers of both items looked up
 * by id.
 */
#include "client/item_tier_upgrade/item_tier_upgrade_analytics.h"

#include "client/analytics/analytics_event_builder.h"
#include "configuration/core/item_registry.h"

namespace Orvane::Client::ItemTierUpgrade {

void ItemTierUpgradeAnalyticsController::OnItemTierUpgraded(const Model::ItemTierUpgradeCompleted& completed) {
    const Model::ItemTierUpgradeCompleted event = completed;
    // The result's tier is looked up by its own id and not counted up from the source's, so the
    // report follows whatever item the upgrade gave.
    const int sourceTier = itemRegistry->Get(event.SourceItem.Id).Tier;
    const int resultTier = itemRegistry->Get(event.ResultItem.Id).Tier;
    // The callback captures the copied event and both tiers by reference, so it has to run before
    // this handler returns. The source item's id goes out twice, as the entity id and as
    // source_item_id.
    SendEvent("orvane_item_tier_upgrade", "item_upgrade_tier", [&](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom("currency_id", static_cast<int>(event.CurrencyItem.Id.Value))
            .SetCustom("currency_value", static_cast<std::int64_t>(event.CurrencyItem.Count))
            .SetCustom("npc_shop_id", static_cast<int>(event.NpcShopId.Value))
            .SetEntityId(static_cast<int>(event.SourceItem.Id.Value))
            .SetCustom("source_item_id", static_cast<int>(event.SourceItem.Id.Value))
            .SetCustom("source_item_tier", sourceTier)
            .SetCustom("result_item_id", static_cast<int>(event.ResultItem.Id.Value))
            .SetCustom("result_item_tier", resultTier)
            .SetCustom("result_item_rarity", static_cast<int>(event.ResultItem.Rarity))
            .SetCustom("core_price_id", static_cast<int>(event.ItemPrice.Id.Value))
            .SetCustom("core_price_count", static_cast<std::int64_t>(event.ItemPrice.Count));
    });
}

} // namespace Orvane::Client::ItemTierUpgrade
