#include "configuration/core/module.h"

#include "configuration/core/core_registries.h"
#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/registry/registration.h"

namespace Orvane::Configuration {

void RegisterCoreConfigurationTypes(Module& module) {
    AddRegistry<TimeRegistry>(module, "core", "time", "TimeEntry");
    AddRegistry<RarityRegistry>(module, "core", "rarities", "Rarity");
    AddRegistry<ItemRegistry>(module, "core", "items", "Item");
    AddRegistry<GeneratorConfigRegistry>(module, "core", "generators", "ItemGenerator");
    AddRegistry<GeneratorGroupRegistry>(module, "core", "generatorGroups", "GeneratorGroup");
    AddRegistry<FractionRegistry>(module, "core", "fractions", "FractionEntry");
    AddRegistry<AnalyticSettingsRegistry>(module, "core", "analyticSettings", "AnalyticSettings");
}

} // namespace Orvane::Configuration
