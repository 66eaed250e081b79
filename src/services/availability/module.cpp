/*
 * Makes the geo restriction filter known to the module as a type that can be built through its
 * constructor.
 */
#include "services/availability/module.h"

#include "core/container/constructor.h"
#include "services/availability/geo_restriction_filter.h"

namespace Orvane::Services {

void RegisterAvailabilityServiceTypes(Module& module) {
    AddConstructible<AvailabilityByGeoRestrictionFilter>(module);
}

} // namespace Orvane::Services
