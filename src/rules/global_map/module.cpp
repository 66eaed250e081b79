/*
 * Registers the global map's configuration registries and its load handler with the module. The
 * registries come from two packages, each with its own PackageRegistries helper, and Add ties a
 * registry type to a pair of names within that package. The describe lines at the end complete
 * what the registry headers announce.
 */
#include "rules/global_map/module.h"

#include "configuration/registry/registration.h"
#include "core/container/constructor.h"
#include "platform/base/types/type_of.h"
#include "rules/global_map/load_handler.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/global_map/location_gear_score_registry.h"
#include "rules/global_map/location_info_visual_registry.h"
#include "rules/global_map/node_registry.h"
#include "rules/global_map/node_restriction_registries.h"

namespace Orvane::Rules {

void RegisterGlobalMapRuleTypes(Module& module) {
    // Node and restriction registries belong to this package; adding one through the other helper
    // would tie it to the wrong package.
    const Configuration::PackageRegistries registries(module, "battle.locations");

    registries.Add<GlobalMapNodeRegistry>("globalmap", "GlobalMapNode");
    registries.Add<GlobalMapNodeOverrideUnlockRestrictionRegistry>("globalmap",
                                                                   "GlobalMapNodeOverrideUnlockRestriction");
    registries.Add<GlobalMapNodeTutorialRestrictionRegistry>("globalmap", "GlobalMapNodeTutorialRestriction");
    registries.Add<LocationRestrictionRegistry>("locations", "LocationRestriction");
    // From here on the registries concern presentation: bonuses, gear score warnings and panel
    // themes.
    const Configuration::PackageRegistries clientCore(module, "client.core");
    clientCore.Add<LocationBonusRegistry>("locationBonuses", "LocationBonusEntry");
    clientCore.Add<LocationBonusesPreviewPresetRegistry>("locationBonusesPreviewPreset",
                                                         "LocationBonusesPreviewPresetEntry");
    clientCore.Add<LocationGearScoreRegistry>("locationGearScore", "LocationGearScoreEntry");
    clientCore.Add<GlobalMapLocationInfoVisualRegistry>("globalMapLocationInfo", "GlobalMapLocationInfoVisualEntry");

    // The handler's constructor takes the GlobalMapNodeRegistry added above, from which it makes a
    // new player's initial node events.
    AddConstructible<GlobalMapStateMetaStoreLoadHandler>(module);
}

} // namespace Orvane::Rules

// Counterparts of the ORVANE_DESCRIBED_ONCE lines in the headers included above.
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationBonusRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationBonusesPreviewPresetRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationGearScoreRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::GlobalMapLocationInfoVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::GlobalMapNodeOverrideUnlockRestrictionRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::GlobalMapNodeTutorialRestrictionRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::LocationRestrictionRegistry::Entry)
