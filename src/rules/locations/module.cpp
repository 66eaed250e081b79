#include "rules/locations/module.h"

#include "configuration/registry/registration.h"
#include "rules/locations/astral_tide_registry.h"
#include "rules/locations/location_entrance_price_registry.h"
#include "rules/locations/location_minimap_registry.h"
#include "rules/locations/location_modifier_registries.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Rules {

void RegisterLocationRuleTypes(Module& module) {
    using Configuration::AddRegistry;
    const char* const package = "battle.locations";

    AddRegistry<LocationRegistry>(module, package, "locations", "Location");
    AddRegistry<LocationEntrancePriceRegistry>(module, package, "locations", "LocationEntrancePrice");
    AddRegistry<LocationModifiersByTierRegistry>(module, package, "locations", "LocationModifiersByTier");

    AddRegistry<LocationModifierRegistry>(module, package, "locationModifiers", "LocationModifier");
    AddRegistry<LocationModifierGroupRegistry>(module, package, "locationModifiersGroups", "LocationModifierGroup");
    AddRegistry<AstralTideRegistry>(module, package, "astralTide", "AstralTide");

    AddRegistry<FinalContainerGradeRegistry>(module, package, "finalContainerGrades", "FinalContainerGrade");
    AddRegistry<EnergyKeysRegistry>(module, package, "energy", "EnergyKeys");
    AddRegistry<ContainerEnergyConfigRegistry>(module, package, "containerEnergy", "ContainerEnergyConfig");
    AddRegistry<ContainerEnergyConfigGroupRegistry>(module, package, "containerEnergyGroup",
                                                    "ContainerEnergyConfigGroup");

    // For the screens, beside the visuals of the battle.
    AddRegistry<LocationMinimapRegistry>(module, "battle.render", "locations", "LocationMinimapEntry");
}

} // namespace Orvane::Rules
