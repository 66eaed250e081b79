/*
 * Implements the steps that finish a raw item: the split of gear, the rank cap, the stat rolls,
 * the rarity rounding and the rarity modifiers. They all change the same item, so their order
 * matters: the capped rank selects the stat parameters, and the rounded rarity selects the
 * modifiers. Modifiers that are already on the item reduce the slots left for the last step.
 */
#include "rules/items/item_enchanters.h"

#include <array>

#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"
#include "rules/items/item_modifier_utils.h"

namespace Orvane::Rules {
namespace {

using Configuration::ItemType;

constexpr int HighestJewelleryRank = 9;

Core::RarityType RoundRarityDown(std::uint16_t rarity) {
    using enum Core::RarityType;
    // Must run from the highest step down, since the first one reached is returned. A value
    // between Rare and Epic gives Rare, and one below Rare falls through to Common.
    for (const Core::RarityType step : {Legendary, Epic, Rare}) {
        if (Core::RarityType{rarity} >= step) {
            return step;
        }
    }
    return Common;
}

// Searches in registry order, so the first modifier wins if several name the same stat. The
// constructor of ItemStatsEnchanter calls this for each stat, which makes a missing modifier fail
// there and not during a roll.
Core::ItemModifierId FindModifierOf(Core::StatId statId, const ItemModifierStatRegistry& statModifiers) {
    for (const auto& [id, modifier] : statModifiers) {
        if (modifier.StatId == statId) {
            return id;
        }
    }
    throw InvalidOperationException("ItemModifier for stat: {0} not created", statId);
}

} // namespace

bool ItemSplitEnchanter::IsSplitRequired(const State::Item& item) const {
    using enum ItemType;
    return Contains(std::array{Weapon, Armor, Backpack, Belt, Equipment, Tool, Ring, Amulet}, items->Get(item.Id).Type);
}

// Only lowers a rank, never raises it: a ring of rank 12 comes out with 9, one of rank 4 keeps 4.
// Types without a case lose their rank altogether.
std::uint16_t ItemRankEnchanter::GetItemRank(const State::Item& item) const {
    const auto upTo = [&](int highest) { return static_cast<std::uint16_t>(Min<int>(item.Rank, highest)); };
    switch (items->Get(item.Id).Type) {
    case ItemType::Weapon:
    case ItemType::Armor:
        return upTo(GetHighestLevelRank(item));
    case ItemType::Ring:
    case ItemType::Amulet:
        return upTo(HighestJewelleryRank);
    default:
        return 0;
    }
}

int ItemRankEnchanter::GetHighestLevelRank(const State::Item& item) const {
    const ItemLevelingEntry* entry = leveling->TryGet(item.Id);
    if (!entry) {
        return 0;
    }
    // The rarity is still the raw one here, because ItemRarityEnchanter runs later.
    const Core::ItemLevelPresetId presetId = entry->PresetsId.GetByRarity(item.Rarity);
    const int maxLevel = levelPresets->Get(presetId).MaxLevel;
    // A MaxLevel of 1 allows just rank 0. Without this check a MaxLevel of 0 would give a highest
    // rank of -1, which the cast in GetItemRank would turn into 65535.
    if (maxLevel < 1) {
        throw ArgumentException("The minimum rank 0 is above the maximum {0} of {1}", maxLevel - 1, presetId);
    }
    return maxLevel - 1;
}

ItemStatsEnchanter::ItemStatsEnchanter(Ref<ItemStatEnchantRegistry> enchants, Ref<StatRegistry> stats,
                                       Ref<ItemModifierStatRegistry> statModifiers)
    : enchants(std::move(enchants)), statModifiers(std::move(statModifiers)) {
    for (const auto& stat : *stats) {
        statToModifier.Add(stat.Id, FindModifierOf(stat.Id, *this->statModifiers));
    }
}

bool ItemStatsEnchanter::IsSplitRequired(const State::Item& item) const {
    return item.Count > 1 && enchants->ContainsKey(item.Id);
}

void ItemStatsEnchanter::Enchant(State::Item& item) {
    const ItemStatEnchantEntry* enchant = enchants->TryGet(item.Id);
    // Stat modifiers that the raw item brings along are kept, and nothing is rolled on top of
    // them.
    if (!enchant || ItemModifierUtils::HasModifiers(item, *statModifiers)) {
        return;
    }
    const ItemStatEnchantParameters parameters = enchant->GetByRank(item.Rank);
    // MaxStatLevels is the divisor of the share below, so it must be above 0 from here on.
    if (parameters.IsDisabled || parameters.MaxStatLevels <= 0) {
        return;
    }

    std::vector<Core::StatId> availableStatIds = statToModifier.Keys();
    int levelsLeft = GetRandomValue(parameters.MinStatLevels, parameters.MaxStatLevels);
    // Each stat takes at least one level, so there can be no more stats than levels.
    int statsLeft = Min(parameters.MaxStats, levelsLeft);
    do {
        const Core::StatId statId = DrawStat(availableStatIds, *enchant);
        // The last stat takes all the levels that remain, so the whole roll is dealt out. With 6
        // levels rolled out of at most 10 and two stats, a first draw of 4 leaves 2 for the
        // second, and the shares are 0.4 and 0.2. A first draw of 6 ends the loop with one stat.
        const int levels = statsLeft <= 1 ? levelsLeft : GetRandomValue(1, levelsLeft);
        const float share = static_cast<float>(levels) / static_cast<float>(parameters.MaxStatLevels);
        ItemModifierUtils::AddModifier(item, statToModifier.At(statId), share);
        levelsLeft -= levels;
        --statsLeft;
    } while (levelsLeft > 0);
}

Core::StatId ItemStatsEnchanter::DrawStat(std::vector<Core::StatId>& availableStatIds,
                                          const ItemStatEnchantEntry& enchant) {
    const Core::StatId drawn = At(availableStatIds, random.Next(CountOf(availableStatIds)));
    std::erase(availableStatIds, drawn);
    // Drawing one stat of an exclusion group removes the whole group: with A, B and C in a group,
    // drawing B also takes A and C off the list.
    for (const ItemStatEnchantGroup& group : enchant.ExclusionGroups) {
        if (Contains(group.StatIds, drawn)) {
            std::erase_if(availableStatIds, [&](Core::StatId statId) { return Contains(group.StatIds, statId); });
        }
    }
    // Refilled straight after the draw, so that the next call has something to draw from. From
    // then on, stats drawn or excluded earlier can come up again.
    if (availableStatIds.empty()) {
        availableStatIds = statToModifier.Keys();
    }
    return drawn;
}

bool ItemRarityEnchanter::IsSplitRequired(const State::Item& item) const {
    return item.Count > 1 && items->GetOrDefault(item.Id).IsRarity;
}

void ItemRarityEnchanter::Enchant(State::Item& item) {
    // An item whose configuration has no rarity gets 0, whatever value it came with.
    item.Rarity = items->Get(item.Id).IsRarity ? static_cast<std::uint16_t>(RoundRarityDown(item.Rarity)) : 0;
}

bool ItemRarityModifiersEnchanter::IsSplitRequired(const State::Item& item) const {
    return item.Count > 1 && !rarities->GetOrDefault(item.Id).RarityModifierGroups.empty();
}

void ItemRarityModifiersEnchanter::Enchant(State::Item& item) {
    int emptySlots = State::MaxModifiers - ItemModifierUtils::CountModifiers(item);
    if (!items->Get(item.Id).IsRarity || emptySlots < 1) {
        return;
    }
    for (const Core::ItemModifierId id : generation->GetModifiers(item.Id, item.Rarity, random)) {
        // A modifier that the service refuses uses up no slot, because the counter only goes down
        // after a successful add. The loop stops once the last slot is filled.
        if (modifiers->TryAddModifier(item, id) && --emptySlots == 0) {
            return;
        }
    }
}

} // namespace Orvane::Rules
