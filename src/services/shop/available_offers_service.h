/*
 * Declares the service that tells which shop offers are available now, either as an ordered set of
 * ids or for one id at a time. It keeps no answers of its own: it holds only injected offer
 * registries, the availability and schedule services and a clock.
 */
#pragma once

#include "core/container/injected.h"
#include "core/time/time_provider_interface.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "rules/availability/availability_service.h"
#include "rules/shop/config/offer_registries.h"

namespace Orvane::Services {

// Judges anew at every call.
class AvailableShopOffersService final : public Model::IAvailableShopOffersService {
public:
    OrderedSet<Core::ShopOfferConfigId> GetAvailableOffers() const override;
    bool IsOfferAvailable(Core::ShopOfferConfigId id) const override;

private:
    Need<Rules::ShopOfferConfigRegistry> offers;
    Need<Rules::ShopOfferAvailabilityRegistry> offerRules;
    Need<Rules::IAvailabilityService> availability;
    Need<Model::IShopScheduleService> schedules;
    Need<Core::ITimeProvider> time;

    ORVANE_FIELDS(offers, offerRules, availability, schedules, time)
};

} // namespace Orvane::Services
