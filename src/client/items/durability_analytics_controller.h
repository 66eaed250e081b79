#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "configuration/core/item_registry.h"
#include "model/items/durability_events.h"

namespace Orvane::Client {

// Tells analytics which items a death broke and which item a repair mended.
class DurabilityAnalyticsController final : public Analytics::AnalyticsControllerBase {
public:
    void OnItemBroken(const Model::BrokenItemsEvent& broken);
    void OnWeaponBreakdown(const Model::ItemRepaired& repaired);
    // The events carry nothing of an item beyond its id and level.
    void SetItemInfo() {}

private:
    void SendItemEvent(std::string_view eventId, const State::Item& item);

    Need<Configuration::ItemRegistry> itemRegistry;

    ORVANE_FIELDS(itemRegistry)
    ORVANE_HANDLERS(OnItemBroken, OnWeaponBreakdown)
};

} // namespace Orvane::Client
