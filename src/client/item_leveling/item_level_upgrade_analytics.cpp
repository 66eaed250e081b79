/*
 * Turns a completed level upgrade into one analytics event, whose price and result level come from
 * the delta that was worked out before the request was sent.
 */
#include "client/item_leveling/item_level_upgrade_analytics.h"

#include "client/analytics/analytics_event_builder.h"

namespace Orvane::Client::ItemLeveling {

void ItemLevelUpgradeAnalyticsController::OnItemTypedRankUpgradeCreateItem(
    const Model::ItemLevelUpgradeCompleted& completed) {
    // The result below refers into this local copy and the lambda captures both by reference, so
    // the builder has to be filled before this method returns.
    const Model::ItemLevelUpgradeCompleted event = completed;
    const Rules::ItemLevelUp& result = event.Delta.LevelUpResult;
    SendEvent("orvane_item_levelup", "item_levelup", [&](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom("currency_id", static_cast<int>(result.Cost.Id.Value))
            .SetCustom("currency_value", static_cast<std::int64_t>(result.Cost.Count))
            .SetCustom("npc_shop_id", static_cast<int>(event.NpcShopId.Value))
            .SetEntityId(static_cast<int>(event.ItemId.Value))
            .SetCustom("start_item_level", static_cast<int>(event.StartLevel))
            .SetCustom("result_item_level", static_cast<int>(result.NewLevel))
            .SetCustom("level_delta", static_cast<int>(result.NewLevel) - static_cast<int>(event.StartLevel))
            .SetCustom("exp_delta", event.Delta.ExperienceDelta)
            .SetCustom("is_full_durability", event.IsFullDurability)
            .SetCustom("is_max_level", event.Delta.IsMaxLevel)
            .SetCustom("is_equipped", event.IsEquipped);
    });
}

} // namespace Orvane::Client::ItemLeveling
