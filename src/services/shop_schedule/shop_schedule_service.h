/*
 * Declares the service that tells whether schedules allow an offer now, which period is running
 * and when that changes next. Maps built at construction lead from an offer to its schedules, and
 * private helpers test these against the clock and the player's country. No answer is cached, so
 * two calls in a row may differ when a period starts or ends between them, or when the country
 * arrives.
 */
#pragma once

#include "core/declarations.h"
#include "core/time/time_provider_interface.h"
#include "model/geo/geo_service_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/shop/config/catalogue_registries.h"
#include "rules/shop/config/offer_registries.h"

namespace Orvane::Services {

// Until the country is known no schedule runs.
class ShopScheduleService final : public Model::IShopScheduleService {
public:
    ShopScheduleService(Ref<Core::ITimeProvider> timeProvider, Ref<Model::IGeoService> geoService,
                        Ref<Rules::ShopScheduleRegistry> schedules,
                        Ref<Rules::HierarchicalShopOfferConfigRegistry> hierarchies);

    static const Rules::CountryCodeToTime& GetScheduleByCountryCode(std::string_view countryCode,
                                                                    const Rules::ShopScheduleEntry& schedule);

    bool IsScheduleTarget(Core::ShopOfferConfigId id) const override;
    bool IsScheduleTargetOrHierarchyParent(Core::ShopOfferConfigId id) const override;
    bool IsAvailable(Core::ShopOfferConfigId id) const override;
    std::optional<Model::ScheduleTime> TryGetActiveScheduleTimeByShopOffer(Core::ShopOfferConfigId id) const override;
    std::optional<Model::ScheduleTime>
    TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(Core::ShopOfferConfigId id) const override;
    // DateTime::Latest() when no start or end lies ahead or the country is not known yet.
    DateTime GetNextUpdateTime() const override;
    // A default DateTime when nothing runs.
    DateTime GetFurthestEndTime() const override;
    bool HasActiveScheduledOffers() const override;
    // Picks the same schedule as TryGetActiveScheduleTimeByShopOffer, but gives its id instead of
    // its times.
    std::optional<Core::ConfigId> TryGetActiveScheduleIdByShopOffer(Core::ShopOfferConfigId id) const;

private:
    using SchedulesByOffer = OrderedMap<Core::ShopOfferConfigId, std::vector<Core::ConfigId>>;

    Task<> LookUpCountry(Ref<Model::IGeoService> geoService);
    // Null unless the schedule runs now.
    const Rules::CountryCodeToTime* RunningPeriod(const Rules::ShopScheduleEntry& schedule) const;
    // The result points into listings, so it holds only as long as that map is unchanged.
    const Core::ConfigId* FirstRunning(const SchedulesByOffer& listings, Core::ShopOfferConfigId id) const;

    Ref<Core::ITimeProvider> timeProvider;
    Ref<Rules::ShopScheduleRegistry> schedules;
    Ref<Rules::HierarchicalShopOfferConfigRegistry> hierarchies;
    // Both maps are filled in the constructor and only read afterwards, which keeps the pointers
    // from FirstRunning valid.
    SchedulesByOffer activeOfferIdToScheduleIdMap;
    SchedulesByOffer inactiveOfferIdToScheduleIdMap;
    // Set by LookUpCountry alone. While it is empty, RunningPeriod gives null for every schedule.
    std::optional<Model::GeoInfo> geoInfo;
};

namespace ShopScheduleServiceActivator {

void Install(DependencyTree& tree);

} // namespace ShopScheduleServiceActivator
} // namespace Orvane::Services
