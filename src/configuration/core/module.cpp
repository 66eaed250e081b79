/*
 * Registers the tables of the package "core" with a module and holds the type descriptions of
 * their entries. Each Add ties a registry type to the name of its table and the name of its entry.
 */
#include "configuration/core/module.h"

#include "configuration/core/core_registries.h"
#include "configuration/core/generator_registries.h"
#include "configuration/core/item_registry.h"
#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Configuration {

void RegisterCoreConfigurationTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "core");
    // The names are separate from the C++ types: RarityEntry goes by "Rarity" while TimeEntry
    // keeps its name. Renaming a struct therefore does not change them.
    registries.Add<TimeRegistry>("time", "TimeEntry");
    registries.Add<RarityRegistry>("rarities", "Rarity");
    registries.Add<ItemRegistry>("items", "Item");
    registries.Add<GeneratorConfigRegistry>("generators", "ItemGenerator");
    registries.Add<GeneratorGroupRegistry>("generatorGroups", "GeneratorGroup");
    registries.Add<FractionRegistry>("fractions", "FractionEntry");
    registries.Add<AnalyticSettingsRegistry>("analyticSettings", "AnalyticSettings");
}

} // namespace Orvane::Configuration

// The counterparts of the ORVANE_DESCRIBED_ONCE lines in the headers. The one for ItemEntry is in
// item_registry.cpp.
ORVANE_DESCRIBE_HERE(Orvane::Configuration::AnalyticSettingsRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Configuration::FractionRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Configuration::RarityRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Configuration::TimeRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Configuration::GeneratorConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Configuration::GeneratorGroupRegistry::Entry)
