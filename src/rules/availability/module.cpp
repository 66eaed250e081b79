/*
 * Registers the availability condition registries with a module, then hands the same module to
 * AddAvailabilityFilters. Each condition goes through one template, which takes the category from
 * the registry type and the entry name from the caller, so they all end up in the "availability"
 * package.
 */
#include "rules/availability/module.h"

#include "configuration/registry/registration.h"
#include "rules/availability/availability_filters.h"
#include "rules/availability/availability_registries.h"

namespace Orvane::Rules {
namespace {

// The registry type must be named at the call, since no argument lets the compiler deduce it. It
// has to offer a static CategoryName.
template <class Registry>
void AddCondition(Module& module, const char* entryName) {
    // A new PackageRegistries is made for each call, so the calls share nothing here but the
    // module.
    Configuration::PackageRegistries(module, "availability").Add<Registry>(Registry::CategoryName, entryName);
}

} // namespace

void RegisterAvailabilityRuleTypes(Module& module) {
    // The entry name is a plain string that the compiler does not compare with the registry type.
    // Each one is the type's name with Registry replaced by Entry, so
    // AvailabilityByClassClosedRegistry goes with "AvailabilityByClassClosedEntry".
    AddCondition<AvailabilityByClassClosedRegistry>(module, "AvailabilityByClassClosedEntry");
    AddCondition<AvailabilityByClassOpenedRegistry>(module, "AvailabilityByClassOpenedEntry");
    AddCondition<AvailabilityByClassSelectedRegistry>(module, "AvailabilityByClassSelectedEntry");
    AddCondition<AvailabilityByDiaryPremiumActivityRegistry>(module, "AvailabilityByDiaryPremiumActivityEntry");
    AddCondition<AvailabilityByDiaryPremiumCountRegistry>(module, "AvailabilityByDiaryPremiumCountEntry");
    AddCondition<AvailabilityByDiaryProgressRegistry>(module, "AvailabilityByDiaryProgressEntry");
    AddCondition<AvailabilityByDominantClassStatRegistry>(module, "AvailabilityByDominantClassStatEntry");
    AddCondition<AvailabilityByGeoRestrictionRegistry>(module, "AvailabilityByGeoRestrictionEntry");
    AddCondition<AvailabilityByLocationTierRegistry>(module, "AvailabilityByLocationTierEntry");
    AddCondition<AvailabilityByLocationTierVisitRegistry>(module, "AvailabilityByLocationTierVisitEntry");
    AddCondition<AvailabilityByLocationVisitTimesRegistry>(module, "AvailabilityByLocationVisitTimesEntry");
    AddCondition<AvailabilityByMoneySpendRegistry>(module, "AvailabilityByMoneySpendEntry");
    AddCondition<AvailabilityByNodeFogDisabledRegistry>(module, "AvailabilityByNodeFogDisabledEntry");
    AddCondition<AvailabilityByShopOfferLimitPurchaseCountRegistry>(module,
                                                                    "AvailabilityByShopOfferLimitPurchaseCountEntry");
    AddCondition<AvailabilityByShopOfferTotalPurchasedCountRegistry>(module,
                                                                     "AvailabilityByShopOfferTotalPurchasedCountEntry");
    AddCondition<AvailabilityByShopSpecialOfferActivationTimesRegistry>(
        module, "AvailabilityByShopSpecialOfferActivationTimesEntry");
    AddCondition<AvailabilityByShopSpecialOfferActivityRegistry>(module, "AvailabilityByShopSpecialOfferActivityEntry");
    AddCondition<AvailabilityByShopSpecialOfferCooldownEndedRegistry>(
        module, "AvailabilityByShopSpecialOfferCooldownEndedEntry");
    AddCondition<AvailabilityByShopSpecialOfferInactivityRegistry>(module,
                                                                   "AvailabilityByShopSpecialOfferInactivityEntry");
    AddCondition<AvailabilityByUserClassesMaxRankRegistry>(module, "AvailabilityByUserClassesMaxRankEntry");
    AddCondition<AvailabilityByUserLocationRegistry>(module, "AvailabilityByUserLocationEntry");
    // AvailabilityService consults filters and not registries, so a condition registered above has
    // no say in availability until some filter tests it.
    AddAvailabilityFilters(module);
}

} // namespace Orvane::Rules
