#pragma once

#include <optional>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "core/ids/rarity_type.h"
#include "core/random/weighted_item.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// An item of this rarity draws one modifier from each of the groups.
struct RarityModifierGroups {
    Core::RarityType RarityType{};
    std::vector<Core::ItemModifierGroupId> ModifierGroups;

    ORVANE_FIELDS(RarityType, ModifierGroups)
};

struct ItemRaritiesEntry {
    std::vector<Rules::RarityModifierGroups> RarityModifierGroups;

    ORVANE_FIELDS(RarityModifierGroups)
};

struct ItemRaritiesRegistry final : Configuration::ConfigRegistry<Core::ItemId, ItemRaritiesEntry> {};

struct ItemModifierGroupEntry {
    bool Unique = false;
    std::vector<Core::WeightedItem<Core::ItemModifierId>> ModifierVariants;

    ORVANE_FIELDS(Unique, ModifierVariants)
};

struct ItemModifierGroupRegistry final
    : Configuration::ConfigRegistry<Core::ItemModifierGroupId, ItemModifierGroupEntry> {};

namespace ItemRaritiesUtils {

// Null when the item has no entry, or none for the rarity.
const std::vector<Core::ItemModifierGroupId>* TryGetModifierGroupsByRarity(const ItemRaritiesRegistry& registry,
                                                                           Core::ItemId itemId, std::uint16_t rarity);
const std::vector<Core::ItemModifierGroupId>* TryGetModifierGroupsByRarity(const ItemRaritiesEntry& entry,
                                                                           std::uint16_t rarity);

} // namespace ItemRaritiesUtils

namespace ItemModifierGroupUtils {

// The first group, in the registry's order, that lists the modifier.
std::optional<Core::ItemModifierGroupId> TryGetModifierGroupIdOfModifier(const ItemModifierGroupRegistry& registry,
                                                                         Core::ItemModifierId modifierId);

} // namespace ItemModifierGroupUtils

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemModifierGroupRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemRaritiesRegistry::Entry)
