#include "rules/global_map/module.h"

#include "configuration/registry/registration.h"
#include "core/container/constructor.h"
#include "rules/global_map/load_handler.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/global_map/node_registry.h"
#include "rules/global_map/node_restriction_registries.h"

namespace Orvane::Rules {

void RegisterGlobalMapRuleTypes(Module& module) {
    using Configuration::AddRegistry;
    const char* const package = "battle.locations";

    AddRegistry<GlobalMapNodeRegistry>(module, package, "globalmap", "GlobalMapNode");
    AddRegistry<GlobalMapNodeOverrideUnlockRestrictionRegistry>(module, package, "globalmap",
                                                                "GlobalMapNodeOverrideUnlockRestriction");
    AddRegistry<GlobalMapNodeTutorialRestrictionRegistry>(module, package, "globalmap",
                                                          "GlobalMapNodeTutorialRestriction");
    AddRegistry<LocationRestrictionRegistry>(module, package, "locations", "LocationRestriction");
    AddRegistry<LocationBonusRegistry>(module, "client.core", "locationBonuses", "LocationBonusEntry");
    AddRegistry<LocationBonusesPreviewPresetRegistry>(module, "client.core", "locationBonusesPreviewPreset",
                                                      "LocationBonusesPreviewPresetEntry");

    AddConstructible<GlobalMapStateMetaStoreLoadHandler>(module);
}

} // namespace Orvane::Rules
