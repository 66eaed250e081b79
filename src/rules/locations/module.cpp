/*
 * Registers the configuration registries for locations with a module and places the type
 * descriptions of their entries. Most go into the battle.locations package, and the minimap
 * registry goes into battle.render. The function only records registries under their names and
 * reads no entries itself.
 */
#include "rules/locations/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/locations/astral_tide_registry.h"
#include "rules/locations/final_container_registries.h"
#include "rules/locations/location_entrance_price_registry.h"
#include "rules/locations/location_minimap_registry.h"
#include "rules/locations/location_modifier_registries.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Rules {

void RegisterLocationRuleTypes(Module& module) {
    // Ties the module to one package name, which then holds for the Add calls on this object.
    const Configuration::PackageRegistries registries(module, "battle.locations");

    // These three share the first name and are told apart by the second, so the second must stay
    // distinct.
    registries.Add<LocationRegistry>("locations", "Location");
    registries.Add<LocationEntrancePriceRegistry>("locations", "LocationEntrancePrice");
    registries.Add<LocationModifiersByTierRegistry>("locations", "LocationModifiersByTier");

    // The strings are keys, not derived from the class names: this group name has an s in the
    // middle that the registry's name lacks. Renaming a class does not change them.
    registries.Add<LocationModifierRegistry>("locationModifiers", "LocationModifier");
    registries.Add<LocationModifierGroupRegistry>("locationModifiersGroups", "LocationModifierGroup");
    registries.Add<AstralTideRegistry>("astralTide", "AstralTide");

    registries.Add<FinalContainerGradeRegistry>("finalContainerGrades", "FinalContainerGrade");
    registries.Add<EnergyKeysRegistry>("energy", "EnergyKeys");
    registries.Add<ContainerEnergyConfigRegistry>("containerEnergy", "ContainerEnergyConfig");
    registries.Add<ContainerEnergyConfigGroupRegistry>("containerEnergyGroup", "ContainerEnergyConfigGroup");

    // For the screens, beside the visuals of the battle.
    Configuration::PackageRegistries(module, "battle.render")
        .Add<LocationMinimapRegistry>("locations", "LocationMinimapEntry");
}

} // namespace Orvane::Rules

// The entry types are listed in alphabetical order by their full names, since these lines stand
// outside the namespace. A registry added above does not get its entry described by the Add call,
// and LocationRegistry's entry is not in this list.
ORVANE_DESCRIBE_HERE(Orvane::Rules::AstralTideRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ContainerEnergyConfigGroupRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::ContainerEnergyConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::EnergyKeysRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::FinalContainerGradeRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationEntrancePriceRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationMinimapRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationModifierGroupRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationModifierRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationModifiersByTierRegistry::Entry)
