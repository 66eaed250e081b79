#pragma once

#include <optional>
#include <span>
#include <utility>

#include "platform/base/collections/ordered_map.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/inventory/player_inventory_state.h"

// The stat levels that items grant: those of their configuration and those rolled onto them as modifiers.

namespace Orvane::Rules::PlayerInventoryStatsUtils {

// In the order in which the stats first occur.
using StatLevelList = std::vector<std::pair<Core::StatId, int>>;

// Of everything equipped, broken or not.
OrderedMap<Core::StatId, std::int16_t> GetStatLevelsFromPreset(const State::PlayerInventoryState& inventory,
                                                               const ItemStatsRegistry& itemStats,
                                                               const ItemStatEnchantRegistry& enchants,
                                                               const ItemModifierStatRegistry& statModifiers);

// These are empty for an item that grants none.
StatLevelList TryGetStatLevelsFromItem(const State::Item& item, const ItemStatsRegistry& itemStats,
                                       const ItemStatEnchantRegistry& enchants,
                                       const ItemModifierStatRegistry& statModifiers);
StatLevelList TryGetStatLevelsFromItemStatsConfig(const State::Item& item, const ItemStatsRegistry& itemStats);
// The modifiers share one pool of levels, and the smallest takes its part first.
StatLevelList TryGetStatLevelsFromItemEnchants(const State::Item& item, const ItemStatEnchantRegistry& enchants,
                                               const ItemModifierStatRegistry& statModifiers);

// What one stat modifier gives: at least 1, even from a pool that is used up.
int GetStatLevel(float normalizedValue, int maxLevel, int levelsPool);

// 0 for a stat that is not listed.
int GetStatLevel(const StatLevelList& levels, Core::StatId statId);

// Adds the levels of a stat that is listed already, and appends the others.
void Merge(StatLevelList& to, const StatLevelList& from);
void Merge(StatLevelList& to, std::span<const ClassStatParameter> from);

} // namespace Orvane::Rules::PlayerInventoryStatsUtils
