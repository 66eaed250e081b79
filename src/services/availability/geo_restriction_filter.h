#pragma once

#include "model/geo/geo_service_interface.h"
#include "rules/availability/availability_registries.h"
#include "rules/availability/availability_service.h"

namespace Orvane::Services {

// A condition on the country fails in those that it lists, and everywhere until the country is known.
class AvailabilityByGeoRestrictionFilter final : public Rules::IAvailabilityFilter {
public:
    AvailabilityByGeoRestrictionFilter(Ref<Rules::AvailabilityByGeoRestrictionRegistry> registry,
                                       Ref<Model::IGeoService> geoService);

    bool Filter(Core::AvailabilityId id, const DateTime& currentTime) const override;

private:
    Task<> GetGeoInfo(Ref<Model::IGeoService> geoService);

    Ref<Rules::AvailabilityByGeoRestrictionRegistry> registry;
    std::optional<Model::GeoInfo> geoInfo;
};

} // namespace Orvane::Services
