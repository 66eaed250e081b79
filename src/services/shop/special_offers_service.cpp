/*
 * Links shop offers to special offers and finds those that are on sale or not. The constructor
 * builds the map from the rule registries once. Each query then goes through Select, which judges
 * the linked offers at the time given, and the queries across special offers first get the active
 * ones from ActiveByEnd. State, time and the availability service come in with the call, so the
 * map is all that the service keeps.
 */
#include "services/shop/special_offers_service.h"

#include "core/collections/collection_extensions.h"
#include "platform/base/collections/sort.h"

namespace Orvane::Services {

namespace {

// Carries the end along with the id, so that sorting and TryGetClosestEndTime need no second look
// at the state.
struct Running {
    Core::ShopSpecialOfferId Id;
    DateTime End;
};

std::vector<Running> ActiveByEnd(const State::ShopSpecialOffersState& state, const DateTime& currentTime) {
    std::vector<Running> active;
    for (const auto& [id, offer] : state.SpecialOfferStates) {
        if (State::IsSpecialOfferActive(state, id, currentTime)) {
            active.push_back({id, offer.End});
        }
    }
    // Stable, so special offers with the same end keep the order of the state. Ends of 18:00,
    // 12:00 and 18:00 for A, B and C give B, A, C.
    StableSortBy(active, [](const Running& offer) { return offer.End; });
    return active;
}

} // namespace

// An offer whose And list holds no activity rule gets no entry, so none of the queries returns it.
ShopSpecialOffersService::ShopSpecialOffersService(
    const Ref<Rules::ShopOfferAvailabilityRegistry>& offerRules,
    const Ref<Rules::AvailabilityByShopSpecialOfferActivityRegistry>& activityRules) {
    for (const auto& [offerId, entry] : *offerRules) {
        for (const Core::AvailabilityId ruleId : entry.Rules.AndRules) {
            if (const auto* rule = activityRules->TryGet(ruleId)) {
                // Keeps the whole rule set and not just the activity rule, because Select has to
                // judge the other conditions as well.
                specialOffersMap[rule->SpecialOfferId].push_back({offerId, entry.Rules});
                // Stops at the first match, so an offer is filed once. With And rules 5, 8 and 9,
                // of which 8 and 9 are activity rules, it goes under the special offer of 8.
                break;
            }
        }
    }
}

ShopSpecialOffersService::OfferIds
ShopSpecialOffersService::GetActiveShopOffersBySpecialOffer(Rules::IAvailabilityService& availability,
                                                            const State::ShopSpecialOffersState& state,
                                                            const DateTime& currentTime) const {
    OfferIds offers;
    for (const Running& special : ActiveByEnd(state, currentTime)) {
        Core::AddRange(offers, Select(special.Id, true, availability, currentTime));
    }
    return offers;
}

ShopSpecialOffersService::OfferIds ShopSpecialOffersService::GetActiveShopOffersBySpecialOfferId(
    Core::ShopSpecialOfferId id, Rules::IAvailabilityService& availability, const DateTime& currentTime) const {
    return Select(id, true, availability, currentTime);
}

ShopSpecialOffersService::OfferIds ShopSpecialOffersService::GetCompletedShopOffersBySpecialOfferId(
    Core::ShopSpecialOfferId id, Rules::IAvailabilityService& availability, const DateTime& currentTime) const {
    return Select(id, false, availability, currentTime);
}

std::optional<DateTime> ShopSpecialOffersService::TryGetClosestEndTime(Rules::IAvailabilityService& availability,
                                                                       const State::ShopSpecialOffersState& state,
                                                                       const DateTime& currentTime) const {
    for (const Running& special : ActiveByEnd(state, currentTime)) {
        // The list is sorted by end, so the first hit is the closest. If one special offer ends at
        // 12:00 with nothing left on sale and another ends at 18:00 with something left, the
        // answer is 18:00.
        if (!Select(special.Id, true, availability, currentTime).empty()) {
            return special.End;
        }
    }
    return std::nullopt;
}

ShopSpecialOffersService::OfferIds ShopSpecialOffersService::Select(Core::ShopSpecialOfferId id, bool isOnSale,
                                                                    Rules::IAvailabilityService& availability,
                                                                    const DateTime& currentTime) const {
    OfferIds selected;
    // An id that no offer is linked to gives an empty list, not an error.
    if (const auto* offers = specialOffersMap.Find(id)) {
        for (const ShopOfferToAvailabilityRules& offer : *offers) {
            // Comparing with the flag lets one loop serve both questions: true picks the available
            // offers, false the unavailable ones.
            if (availability.IsAvailable(offer.Rules, currentTime) == isOnSale) {
                selected.push_back(offer.Id);
            }
        }
    }
    return selected;
}

} // namespace Orvane::Services
