#include "rules/availability/module.h"

#include "configuration/registry/registration.h"
#include "rules/availability/availability_registries.h"

namespace Orvane::Rules {

void RegisterAvailabilityRuleTypes(Module& module) {
    Configuration::AddRegistry<AvailabilityByShopSpecialOfferActivityRegistry>(
        module, "availability", "availability", "AvailabilityByShopSpecialOfferActivityEntry");
}

} // namespace Orvane::Rules
