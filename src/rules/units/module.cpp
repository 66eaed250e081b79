/*
 * Adds the unit, unit type, roaming, ally and container registries to a module under their package
 * and table names, and describes the entry types of four of them.
 */
#include "rules/units/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "rules/units/ally_registry.h"
#include "rules/units/unit_config_registry.h"
#include "rules/units/unit_container_config_registry.h"

namespace Orvane::Rules {

// Two packages each have a "units" table: the one in "battle.core" fills UnitConfigRegistry, the
// one in "battle.client" the container entries, both keyed by UnitId.
void RegisterUnitRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "battle.core");
    registries.Add<UnitConfigRegistry>("units", "UnitConfig");
    registries.Add<UnitTypeRegistry>("unitTypes", "UnitType");
    registries.Add<UnitAIRoamingParametersRegistry>("unitAIRoaming", "UnitAIRoamingEntry");
    registries.Add<AllyConfigRegistry>("allies", "AllyEntry");
    Configuration::PackageRegistries(module, "battle.client")
        .Add<UnitContainerConfigRegistry>("units", "UnitContainerEntry");
}

} // namespace Orvane::Rules

// UnitEntry is not in this list because unit_config_registry.cpp describes it.
ORVANE_DESCRIBE_HERE(Orvane::Rules::AllyConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::UnitAIRoamingParametersRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::UnitTypeRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::UnitContainerConfigRegistry::Entry)
