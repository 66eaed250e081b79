/*
 * Lists the shop offers that are available at the moment by putting each configured offer through
 * IsOfferAvailable.
 */
#include "services/shop/available_offers_service.h"

namespace Orvane::Services {

OrderedSet<Core::ShopOfferConfigId> AvailableShopOffersService::GetAvailableOffers() const {
    OrderedSet<Core::ShopOfferConfigId> available;
    for (const auto& offer : *offers) {
        if (IsOfferAvailable(offer.Id)) {
            available.Add(offer.Id);
        }
    }
    return available;
}

bool AvailableShopOffersService::IsOfferAvailable(Core::ShopOfferConfigId id) const {
    const Rules::ShopOfferAvailabilityEntry* entry = offerRules->TryGet(id);
    // An offer without a rules entry passes the first test, but its schedule must still allow it.
    return (!entry || availability->IsAvailable(entry->Rules, time->Current())) && schedules->IsAvailable(id);
}

} // namespace Orvane::Services
