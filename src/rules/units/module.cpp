#include "rules/units/module.h"

#include "configuration/registry/registration.h"
#include "rules/units/ally_registry.h"
#include "rules/units/unit_config_registry.h"
#include "rules/units/unit_container_config_registry.h"

namespace Orvane::Rules {

void RegisterUnitRuleTypes(Module& module) {
    using Configuration::AddRegistry;
    const char* const package = "battle.core";
    AddRegistry<UnitConfigRegistry>(module, package, "units", "UnitConfig");
    AddRegistry<UnitTypeRegistry>(module, package, "unitTypes", "UnitType");
    AddRegistry<UnitAIRoamingParametersRegistry>(module, package, "unitAIRoaming", "UnitAIRoamingEntry");
    AddRegistry<AllyConfigRegistry>(module, package, "allies", "AllyEntry");
    AddRegistry<UnitContainerConfigRegistry>(module, "battle.client", "units", "UnitContainerEntry");
}

} // namespace Orvane::Rules
