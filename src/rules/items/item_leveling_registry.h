/*
 * Holds the leveling configuration in two tables that are read one after the other. An item id
 * leads to an ItemLevelingEntry, which gives a preset id according to the rarity, and that id
 * leads to the ItemLevelPresetEntry with the level limit and the needs of each rank. Items that
 * name the same preset therefore share its numbers, and a change to it affects them all.
 */
#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "configuration/values/interval_value.h"
#include "configuration/values/progressive.h"
#include "configuration/values/rarity_value.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct ItemLevelingEntry {
    Configuration::RarityValue<Core::ItemLevelPresetId> PresetsId;

    ORVANE_FIELDS(PresetsId)
};

struct ItemLevelingRegistry final : Configuration::ConfigRegistry<Core::ItemId, ItemLevelingEntry> {};

// What the next level of an item takes.
struct ItemLevelParameters {
    int LevelUpExperience = 0;
    Core::ItemId LevelUpItemId;
    int LevelUpItemAmount = 0;

    bool operator==(const ItemLevelParameters&) const = default;
};

struct ItemLevelPresetEntry {
    int MaxLevel = 0; // ranks run from 0 to one below it
    // Looked up by rank like the two values below, so different ranks can ask for different items.
    Configuration::IntervalValue<Core::ItemId> LevelUpItemId;
    Configuration::MultiProgressiveIntervalInt LevelUpExperience;
    Configuration::MultiProgressiveIntervalInt LevelUpItemAmount;

    ORVANE_FIELDS(MaxLevel, LevelUpItemId, LevelUpExperience, LevelUpItemAmount)

    ItemLevelParameters GetByRank(std::uint16_t rank) const;
    std::vector<ItemLevelParameters> GetSource(int count) const;
};

struct ItemLevelPresetRegistry final : Configuration::ConfigRegistry<Core::ItemLevelPresetId, ItemLevelPresetEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemLevelPresetRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemLevelingRegistry::Entry)
