/*
 * Describes a piece of armor by the one preset slot it fits and by armor values that depend on
 * rarity and rank.
 */
#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "configuration/values/progressive.h"
#include "configuration/values/rarity_value.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "state/inventory/preset_slot.h"

namespace Orvane::Rules {

struct ArmorParameters {
    float Armor = 0;

    bool operator==(const ArmorParameters&) const = default;
};

// Entries are found by an ArmorId with the same number as the item's id; the slot stored here
// decides where InventoryUtils lets the item be worn.
struct ArmorEntry {
    State::PresetSlot Slot{};
    Configuration::RarityValue<Configuration::MultiProgressiveFloat> Armor;

    ORVANE_FIELDS(Slot, Armor)

    ArmorParameters GetByRankAndRarity(std::uint16_t rank, std::uint16_t rarity) const;
    int GetNextMilestoneByRank(int rank, std::uint16_t rarity) const;
    std::vector<ArmorParameters> GetSource(int count, std::uint16_t rarity) const;
};

struct ArmorRegistry final : Configuration::ConfigRegistry<Core::ArmorId, ArmorEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ArmorEntry)
