/*
 * Applies time schedules to shop offers for the player's country. The constructor turns the
 * schedule registry into two maps, from an offer to the schedules that list it as active and to
 * those that list it as inactive, and starts the country look-up. FirstRunning walks such a list
 * and asks RunningPeriod about each schedule until one runs now; the queries about single offers
 * rest on it. Answers are worked out at each call from the clock and the country, so nothing has
 * to be refreshed when a period starts or ends.
 */
#include "services/shop_schedule/shop_schedule_service.h"

#include "core/container/dependency_tree.h"
#include "platform/base/collections/list.h"

namespace Orvane::Services {

using Core::ShopOfferConfigId;
using Rules::CountryCodeToTime;
using Rules::ShopScheduleEntry;

ShopScheduleService::ShopScheduleService(Ref<Core::ITimeProvider> timeProvider, Ref<Model::IGeoService> geoService,
                                         Ref<Rules::ShopScheduleRegistry> schedules,
                                         Ref<Rules::HierarchicalShopOfferConfigRegistry> hierarchies)
    : timeProvider(std::move(timeProvider)), schedules(std::move(schedules)), hierarchies(std::move(hierarchies)) {
    // Needs this-> because the parameter of the same name hides the field and has already been
    // moved from.
    for (const auto& [scheduleId, schedule] : *this->schedules) {
        for (const ShopOfferConfigId offerId : schedule.ActiveOfferIds) {
            // Ids are gathered in registry order, and FirstRunning later takes the first that
            // runs, so this order decides between overlapping schedules.
            activeOfferIdToScheduleIdMap[offerId].push_back(scheduleId);
        }
        for (const ShopOfferConfigId offerId : schedule.InactiveOfferIds) {
            inactiveOfferIdToScheduleIdMap[offerId].push_back(scheduleId);
        }
    }
    // Comes after the maps are built and is not awaited, so the constructor can return while
    // geoInfo is still empty.
    LookUpCountry(std::move(geoService));
}

// Takes the reference by value so that the coroutine holds its own while it waits, after the
// constructor's parameters are gone. If the call throws, geoInfo stays empty.
Task<> ShopScheduleService::LookUpCountry(Ref<Model::IGeoService> geoService) {
    geoInfo = co_await geoService->GetGeoInfoAsync();
}

// The first period with the country's code wins, and a country without one gets Fallback: with
// periods for DE and FR, a player in US gets Fallback. The result refers into the schedule and
// must not outlive it.
const CountryCodeToTime& ShopScheduleService::GetScheduleByCountryCode(std::string_view countryCode,
                                                                       const ShopScheduleEntry& schedule) {
    const CountryCodeToTime* own =
        FindFirst(schedule.CodeToTimes, [&](const CountryCodeToTime& period) { return period.IsoCode == countryCode; });
    return own ? *own : schedule.Fallback;
}

const CountryCodeToTime* ShopScheduleService::RunningPeriod(const ShopScheduleEntry& schedule) const {
    if (!geoInfo) {
        return nullptr;
    }
    const CountryCodeToTime& period = GetScheduleByCountryCode(geoInfo->CountryCode, schedule);
    const DateTime now = timeProvider->Current();
    // Both ends belong to the period: one from 10:00 to 12:00 still runs at exactly 12:00.
    return period.StartDate <= now && now <= period.EndDate ? &period : nullptr;
}

const Core::ConfigId* ShopScheduleService::FirstRunning(const SchedulesByOffer& listings, ShopOfferConfigId id) const {
    const std::vector<Core::ConfigId>* scheduleIds = listings.Find(id);
    const auto isRunning = [&](Core::ConfigId scheduleId) {
        return RunningPeriod(schedules->Get(scheduleId)) != nullptr;
    };
    // Null has two meanings: the offer is in no list, or none of its schedules runs now.
    return scheduleIds ? FindFirst(*scheduleIds, isRunning) : nullptr;
}

bool ShopScheduleService::IsScheduleTarget(ShopOfferConfigId id) const {
    return activeOfferIdToScheduleIdMap.Contains(id);
}

bool ShopScheduleService::IsScheduleTargetOrHierarchyParent(ShopOfferConfigId id) const {
    // Being listed as active is enough for the offer itself, even while its schedule rests. A box
    // counts only while a schedule of its own runs.
    return IsScheduleTarget(id) || TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(id);
}

bool ShopScheduleService::IsAvailable(ShopOfferConfigId id) const {
    // An active listing goes first: such an offer needs a running schedule, and its inactive
    // listings are not consulted. Other offers are available unless an inactive listing runs.
    // Before the country is known, the first kind is therefore unavailable and the second
    // available.
    return IsScheduleTarget(id) ? FirstRunning(activeOfferIdToScheduleIdMap, id) != nullptr
                                : FirstRunning(inactiveOfferIdToScheduleIdMap, id) == nullptr;
}

std::optional<Core::ConfigId> ShopScheduleService::TryGetActiveScheduleIdByShopOffer(ShopOfferConfigId id) const {
    const Core::ConfigId* scheduleId = FirstRunning(activeOfferIdToScheduleIdMap, id);
    // A running schedule with id 0 is reported as none.
    return scheduleId && scheduleId->Value != 0 ? std::optional(*scheduleId) : std::nullopt;
}

std::optional<Model::ScheduleTime>
ShopScheduleService::TryGetActiveScheduleTimeByShopOffer(ShopOfferConfigId id) const {
    const Core::ConfigId* scheduleId = FirstRunning(activeOfferIdToScheduleIdMap, id);
    if (!scheduleId) {
        return std::nullopt;
    }
    // geoInfo needs no check here, because FirstRunning finds nothing until the country is known.
    const CountryCodeToTime& period = GetScheduleByCountryCode(geoInfo->CountryCode, schedules->Get(*scheduleId));
    return Model::ScheduleTime{period.StartDate, period.EndDate};
}

std::optional<Model::ScheduleTime>
ShopScheduleService::TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(ShopOfferConfigId id) const {
    // The offer's own schedule goes before those of its boxes. Among the boxes the first with a
    // running schedule wins; their end times are not compared.
    if (const auto period = TryGetActiveScheduleTimeByShopOffer(id)) {
        return period;
    }
    for (const ShopOfferConfigId box : hierarchies->GetOrDefault(id).boxes) {
        if (const auto period = TryGetActiveScheduleTimeByShopOffer(box)) {
            return period;
        }
    }
    return std::nullopt;
}

DateTime ShopScheduleService::GetNextUpdateTime() const {
    DateTime next = DateTime::Latest();
    if (!geoInfo) {
        return next;
    }
    const DateTime now = timeProvider->Current();
    for (const auto& [id, schedule] : *schedules) {
        const CountryCodeToTime& period = GetScheduleByCountryCode(geoInfo->CountryCode, schedule);
        // A period that has begun counts with its end, one still to come with its start. At 11:00,
        // 10:00 to 12:00 gives 12:00 and 15:00 to 18:00 gives 15:00, so the next update is at
        // 12:00.
        const DateTime boundary = period.StartDate <= now ? period.EndDate : period.StartDate;
        // Drops periods that are over; their past ends would otherwise win every min.
        if (boundary >= now) {
            next = std::min(next, boundary);
        }
    }
    return next;
}

DateTime ShopScheduleService::GetFurthestEndTime() const {
    DateTime furthest;
    for (const auto& [id, schedule] : *schedules) {
        if (const CountryCodeToTime* period = RunningPeriod(schedule)) {
            furthest = std::max(furthest, period->EndDate);
        }
    }
    return furthest;
}

bool ShopScheduleService::HasActiveScheduledOffers() const {
    // Looks at schedules, not offers, so one that runs but lists only inactive offers counts too.
    return std::ranges::any_of(*schedules, [&](const auto& row) { return RunningPeriod(row.Entry) != nullptr; });
}

void ShopScheduleServiceActivator::Install(DependencyTree& tree) {
    tree.Register<ShopScheduleService>();
}

} // namespace Orvane::Services
