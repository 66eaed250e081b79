/*
 * Adds up the stat levels that items grant, from single item to whole equipment. For each filled
 * slot the configured levels are merged with the rolled ones, and the result is summed by stat
 * over the slots. The lists are plain vectors searched from the front, which keeps the order in
 * which stats first occur.
 */
#include "rules/stats/player_inventory_stats_utils.h"

#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"
#include "platform/base/math/scalar.h"
#include "rules/items/item_modifier_utils.h"

namespace Orvane::Rules::PlayerInventoryStatsUtils {
namespace {

// The result points into the list itself, so a caller can add to the entry in place, but must not
// keep the pointer across an append.
auto* FindStat(auto& levels, Core::StatId statId) {
    return FindFirst(levels, [&](const auto& listed) { return listed.first == statId; });
}

// The binding takes pairs and ClassStatParameter alike, the latter by member order: StatId must
// stay before Level. A stat repeated within the source is summed too.
void MergeAll(StatLevelList& to, const auto& from) {
    for (const auto& [statId, level] : from) {
        if (auto* listed = FindStat(to, statId)) {
            listed->second += level;
        } else {
            to.emplace_back(statId, level);
        }
    }
}

} // namespace

OrderedMap<Core::StatId, std::int16_t> GetStatLevelsFromPreset(const State::PlayerInventoryState& inventory,
                                                               const ItemStatsRegistry& itemStats,
                                                               const ItemStatEnchantRegistry& enchants,
                                                               const ItemModifierStatRegistry& statModifiers) {
    OrderedMap<Core::StatId, std::int16_t> levels;
    for (const State::PresetSlot slot : State::PresetSlotUtils::FixedTypeSlots) {
        const State::Slot item = GetPresetSlot(inventory, slot);
        // An empty slot must be skipped before the item is dereferenced below.
        if (State::IsEmpty(item)) {
            continue;
        }
        for (const auto& [statId, level] : TryGetStatLevelsFromItem(*item, itemStats, enchants, statModifiers)) {
            levels.Set(statId, static_cast<std::int16_t>(levels.GetOrDefault(statId) + level));
        }
    }
    return levels;
}

StatLevelList TryGetStatLevelsFromItem(const State::Item& item, const ItemStatsRegistry& itemStats,
                                       const ItemStatEnchantRegistry& enchants,
                                       const ItemModifierStatRegistry& statModifiers) {
    StatLevelList levels = TryGetStatLevelsFromItemStatsConfig(item, itemStats);
    Merge(levels, TryGetStatLevelsFromItemEnchants(item, enchants, statModifiers));
    return levels;
}

StatLevelList TryGetStatLevelsFromItemStatsConfig(const State::Item& item, const ItemStatsRegistry& itemStats) {
    StatLevelList levels;
    // Merging into an empty list, rather than copying, turns the configured parameters into pairs
    // and folds a stat listed twice into one entry.
    Merge(levels, itemStats.GetOrDefault(item.Id).StatLevels);
    return levels;
}

StatLevelList TryGetStatLevelsFromItemEnchants(const State::Item& item, const ItemStatEnchantRegistry& enchants,
                                               const ItemModifierStatRegistry& statModifiers) {
    const ItemStatEnchantEntry* enchant = enchants.TryGet(item.Id);
    auto rolled = ItemModifierUtils::GetStatModifierList(item, statModifiers);
    if (!enchant || rolled.empty()) {
        return {};
    }
    // Ascending, and stable so that equal values keep their rolled order. With a maximum of 10 and
    // values 0.7, 0.2 and 0.3, the levels go out as 2, 3 and then 5, because only 5 of the wanted
    // 7 are left in the pool.
    StableSortBy(rolled, &std::pair<Core::StatId, float>::second);

    const int maxLevel = enchant->GetByRank(item.Rank).MaxStatLevels;
    int pool = maxLevel;
    StatLevelList levels;
    for (const auto& [statId, value] : rolled) {
        const int level = GetStatLevel(value, maxLevel, pool);
        levels.emplace_back(statId, level);
        pool -= level;
    }
    return levels;
}

int GetStatLevel(float normalizedValue, int maxLevel, int levelsPool) {
    // The floor of 1 is applied last, so it wins over the pool: a maximum of 10, a value of 0.9
    // and a pool of 0 give 1.
    return Max(1, Min(RoundToInt(static_cast<float>(maxLevel) * normalizedValue), levelsPool));
}

int GetStatLevel(const StatLevelList& levels, Core::StatId statId) {
    const auto* listed = FindStat(levels, statId);
    return listed ? listed->second : 0;
}

void Merge(StatLevelList& to, const StatLevelList& from) {
    MergeAll(to, from);
}

void Merge(StatLevelList& to, std::span<const ClassStatParameter> from) {
    MergeAll(to, from);
}

} // namespace Orvane::Rules::PlayerInventoryStatsUtils
