#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// The glow of loot containers: a candidate effect for each id, and what may keep it off a container.

struct LootVFXConfigEntry {
    int Priority = 0;
    AssetReference VFXBlueprint;

    ORVANE_FIELDS(Priority, VFXBlueprint)
};

struct ItemDropLootVFXConfigEntry {
    // The container must hold one of these.
    std::vector<Core::ItemId> RareItemIds;

    ORVANE_FIELDS(RareItemIds)
};

enum class LocationTierLootCondition : std::uint8_t {
    LocationTierLowerThanItemTier = 0,
    LocationTierEqualsToItemTier = 1,
    LocationTierHigherThanItemTier = 2,
};
ORVANE_ENUM(LocationTierLootCondition, LocationTierLowerThanItemTier, LocationTierEqualsToItemTier,
            LocationTierHigherThanItemTier)

struct LocationTierLootVFXRestrictionEntry {
    // When the location's tier stands so to the best item's, the effect does not suit.
    LocationTierLootCondition Condition = LocationTierLootCondition::LocationTierLowerThanItemTier;

    ORVANE_FIELDS(Condition)
};

struct UnitTypeLootVFXRestrictionEntry {
    Core::UnitTypeId UnitTypeId;

    ORVANE_FIELDS(UnitTypeId)
};

struct LootVFXConfigRegistry final : Configuration::ConfigRegistry<Core::LootVFXConfigId, LootVFXConfigEntry> {};
struct ItemDropLootVFXConfigRegistry final
    : Configuration::ConfigRegistry<Core::LootVFXConfigId, ItemDropLootVFXConfigEntry> {};
struct LocationTierLootVFXRestrictionRegistry final
    : Configuration::ConfigRegistry<Core::LootVFXConfigId, LocationTierLootVFXRestrictionEntry> {};
struct UnitTypeLootVFXRestrictionRegistry final
    : Configuration::ConfigRegistry<Core::LootVFXConfigId, UnitTypeLootVFXRestrictionEntry> {};

void RegisterLootVFXRegistries(Module& module);

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::ItemDropLootVFXConfigRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::LocationTierLootVFXRestrictionRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::LootVFXConfigRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitTypeLootVFXRestrictionRegistry::Entry)
