/*
 * Asks for the country once, at construction, and judges conditions by the answer it keeps.
 */
#include "services/availability/geo_restriction_filter.h"

#include "platform/base/collections/list.h"

namespace Orvane::Services {

AvailabilityByGeoRestrictionFilter::AvailabilityByGeoRestrictionFilter(
    Ref<Rules::AvailabilityByGeoRestrictionRegistry> registry, Ref<Model::IGeoService> geoService)
    : registry(std::move(registry)) {
    // The task is not awaited, so Filter may be called while geoInfo is still empty.
    GetGeoInfo(std::move(geoService));
}

Task<> AvailabilityByGeoRestrictionFilter::GetGeoInfo(Ref<Model::IGeoService> geoService) {
    geoInfo = co_await geoService->GetGeoInfoAsync();
}

bool AvailabilityByGeoRestrictionFilter::Filter(Core::AvailabilityId id, const DateTime&) const {
    const Rules::AvailabilityByGeoRestrictionEntry* entry = registry->TryGet(id);
    // An id without an entry passes, even while the country is unknown.
    return !entry || (geoInfo && !Contains(entry->DisableCountryCodes, geoInfo->CountryCode));
}

} // namespace Orvane::Services
