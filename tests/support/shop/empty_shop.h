/*
 * Gives the empty answer to each offer and schedule query, whatever the id: an empty set, false,
 * or no schedule time. It holds no state, so the answers of the two interfaces cannot drift apart
 * during a test.
 */
#pragma once

#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"

namespace Orvane::Testing {

// A shop with nothing on sale and no calendar, for screens that show the shop's button and signals.
struct EmptyShop final : Model::IAvailableShopOffersService, Model::IShopScheduleService {
    OrderedSet<Core::ShopOfferConfigId> GetAvailableOffers() const override { return {}; }
    bool IsOfferAvailable(Core::ShopOfferConfigId) const override { return false; }
    bool IsScheduleTarget(Core::ShopOfferConfigId) const override { return false; }
    bool IsScheduleTargetOrHierarchyParent(Core::ShopOfferConfigId) const override { return false; }
    bool IsAvailable(Core::ShopOfferConfigId) const override { return false; }
    // The braces make an empty optional here, not a default ScheduleTime, so a caller has to test
    // the result before reading it.
    std::optional<Model::ScheduleTime> TryGetActiveScheduleTimeByShopOffer(Core::ShopOfferConfigId) const override {
        return {};
    }
    std::optional<Model::ScheduleTime>
    TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(Core::ShopOfferConfigId) const override {
        return {};
    }
    // The far end of the range, so code that waits for the next update does not see it come.
    DateTime GetNextUpdateTime() const override { return DateTime::Latest(); }
    // A default DateTime, unlike the update time above: with no schedule there is no end to
    // report.
    DateTime GetFurthestEndTime() const override { return {}; }
    bool HasActiveScheduledOffers() const override { return false; }
};

} // namespace Orvane::Testing
