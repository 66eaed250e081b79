#pragma once

#include "core/container/data.h"
#include "rules/availability/availability_registries.h"
#include "rules/availability/availability_service.h"
#include "rules/shop/config/offer_registries.h"
#include "state/shop/special_offers_state.h"

namespace Orvane::Services {

// Which offers of the shop belong to which special offer. An offer belongs to the one that the first activity rule of
// its And list names.
class ShopSpecialOffersService final : public Data {
public:
    using OfferIds = std::vector<Core::ShopOfferConfigId>;

    ShopSpecialOffersService(const Ref<Rules::ShopOfferAvailabilityRegistry>& offerRules,
                             const Ref<Rules::AvailabilityByShopSpecialOfferActivityRegistry>& activityRules);

    // What is on sale under all active special offers, those that end first at the front.
    OfferIds GetActiveShopOffersBySpecialOffer(Rules::IAvailabilityService& availability,
                                               const State::ShopSpecialOffersState& state,
                                               const DateTime& currentTime) const;
    OfferIds GetActiveShopOffersBySpecialOfferId(Core::ShopSpecialOfferId id, Rules::IAvailabilityService& availability,
                                                 const DateTime& currentTime) const;
    // Those that are not on sale: all once it has ended, and before that the ones that are sold out.
    OfferIds GetCompletedShopOffersBySpecialOfferId(Core::ShopSpecialOfferId id,
                                                    Rules::IAvailabilityService& availability,
                                                    const DateTime& currentTime) const;
    // Among the active special offers that still have something on sale.
    std::optional<DateTime> TryGetClosestEndTime(Rules::IAvailabilityService& availability,
                                                 const State::ShopSpecialOffersState& state,
                                                 const DateTime& currentTime) const;

private:
    struct ShopOfferToAvailabilityRules {
        Core::ShopOfferConfigId Id;
        Configuration::AvailabilityRules Rules;
    };

    OfferIds Select(Core::ShopSpecialOfferId id, bool isOnSale, Rules::IAvailabilityService& availability,
                    const DateTime& currentTime) const;

    OrderedMap<Core::ShopSpecialOfferId, std::vector<ShopOfferToAvailabilityRules>> specialOffersMap;
};

} // namespace Orvane::Services
