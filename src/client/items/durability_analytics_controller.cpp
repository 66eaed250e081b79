/*
 * Reports broken and repaired items to analytics, using one helper so that both kinds of event
 * share a group and the same item details.
 */
#include "client/items/durability_analytics_controller.h"

#include "client/analytics/analytics_vocabulary.h"

namespace Orvane::Client {

void DurabilityAnalyticsController::OnItemBroken(const Model::BrokenItemsEvent& broken) {
    // Sends one event per item, so an empty list sends nothing.
    for (const State::Item& item : broken.Items) {
        SendItemEvent(Analytics::AnalyticsEvents::ItemBreakGroup::ItemBreak, item);
    }
}

// Handles a completed repair, and so sends ItemFix.
void DurabilityAnalyticsController::OnWeaponBreakdown(const Model::ItemRepaired& repaired) {
    SendItemEvent(Analytics::AnalyticsEvents::ItemBreakGroup::ItemFix, repaired.Item);
}

void DurabilityAnalyticsController::SendItemEvent(std::string_view eventId, const State::Item& item) {
    SendEvent(Analytics::AnalyticsEvents::EventGroups::ItemRepair, eventId,
              [&item](Analytics::AnalyticsEventBuilder& builder) {
                  // The item_level value is the item's Rank, converted to a 64-bit integer.
                  builder.SetEntityId(item.Id.Value).SetCustom("item_level", static_cast<std::int64_t>(item.Rank));
              });
}

} // namespace Orvane::Client
