/*
 * Works out the levels, experience and grouped candidate lists that the upgrade screens show. For
 * a chosen target, the donors are first turned into one amount of experience, and that amount into
 * a new level. For the lists, candidates are collected, put in order, and then split by tier, in
 * that order, because the grouping keeps the order it is given. The functions share no state: each
 * result comes from the arguments and the registries passed in. Levels count from 0 throughout,
 * and a list's revision is handed on to the groups made from it.
 */
#include "client/item_leveling/item_leveling_rules.h"

#include "model/item_upgrades/item_level_upgrade_state.h"
#include "platform/base/collections/sort.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/level_upgrade.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/player_containers.h"

namespace Orvane::Client::ItemLevelingUtils {

using Model::ItemLevelAndExperienceDelta;
using Rules::TargetItem;
namespace Operations = Rules::ItemLevelUpgradeOperations;

namespace {

// Goes from the item's id to its leveling entry, from there by rarity to a preset id, and so to
// the preset. It does not check that the item has a leveling entry; callers must pass one that can
// be levelled.
const Rules::ItemLevelPresetEntry& GetPreset(const State::Item& item, const Rules::ItemLevelingRegistry& leveling,
                                             const Rules::ItemLevelPresetRegistry& levelPresets) {
    return levelPresets.Get(leveling.Get(item.Id).PresetsId.GetByRarity(item.Rarity));
}

// `level` must fit in 16 bits and not be negative: -1 would wrap to 65535 in the cast.
int LevelUpExperience(const Rules::ItemLevelPresetEntry& preset, int level) {
    return preset.GetByRank(static_cast<std::uint16_t>(level)).LevelUpExperience;
}

} // namespace

std::string LevelString(int level) {
    return "Lv." + std::to_string(level + 1);
}

ItemLevelAndExperienceDelta CalculateItemLevelAndExperienceDelta(
    const Model::ItemLevelUpgradeState& state, const Configuration::ItemRegistry& items,
    const Rules::ItemLevelingRegistry& leveling, const Rules::ItemLevelPresetRegistry& levelPresets,
    const Rules::ItemDonationRegistry& donations, const Rules::ItemLevelDonationPresetRegistry& donationPresets) {
    const State::Item& target = state.TargetItemSlot.Item;
    // A default id marks an empty target slot. Returning here keeps that id out of the registry
    // lookups below.
    if (target.Id == Core::ItemId()) {
        return {};
    }
    // The donation rules take plain items, so the slot references of the donors are dropped here.
    std::vector<State::Item> donors;
    donors.reserve(state.IgniteItems.size());
    for (const TargetItem& donor : state.IgniteItems) {
        donors.push_back(donor.Item);
    }
    const int experience =
        Operations::CalculateDonationExperience(target.Id, donors, items, donations, donationPresets);
    return CalculateNewLevelAndExperience(target, experience, leveling, levelPresets);
}

ItemLevelAndExperienceDelta CalculateNewLevelAndExperience(const State::Item& target, int experience,
                                                           const Rules::ItemLevelingRegistry& leveling,
                                                           const Rules::ItemLevelPresetRegistry& levelPresets) {
    // TryGet instead of GetPreset, because an item without a leveling entry is an expected case
    // here. The result is then all zero, `ExperienceDelta` included, even if `experience` was not.
    const Rules::ItemLevelingEntry* entry = leveling.TryGet(target.Id);
    if (!entry) {
        return {};
    }
    const Rules::ItemLevelPresetEntry& preset = levelPresets.Get(entry->PresetsId.GetByRarity(target.Rarity));
    const Rules::ItemLevelUp result = Operations::CalculateLevelResult(target, experience, *entry, levelPresets);
    // A preset without levels has no level above the first, rather than one at the top of 16 bits.
    const auto maxLevel = static_cast<std::uint16_t>(std::max(preset.MaxLevel - 1, 0));
    // The preset's `MaxLevel` is a count, while `NewLevel` is an index: with 10 levels `maxLevel`
    // is 9, and reaching 9 is the top. `>=` also covers an item that already stands above the top
    // of its preset.
    return {.LevelUpResult = result,
            .MaxLevel = maxLevel,
            .IsMaxLevel = result.NewLevel >= maxLevel,
            .ExperienceDelta = experience};
}

std::pair<int, int> GetExperienceToLevelUp(const State::Item& item, const Rules::ItemLevelingRegistry& leveling,
                                           const Rules::ItemLevelPresetRegistry& levelPresets) {
    // `NormalizedExperience` is not in points by itself. It needs the cost of the item's own level
    // to become points, so that cost is looked up first.
    const int levelUp = LevelUpExperience(GetPreset(item, leveling, levelPresets), item.Rank);
    return {Operations::RoundExperience(item.NormalizedExperience, levelUp), levelUp};
}

int GetExperienceToMaxLevel(const State::Item& item, const Rules::ItemLevelingRegistry& leveling,
                            const Rules::ItemLevelPresetRegistry& levelPresets) {
    const Rules::ItemLevelPresetEntry& preset = GetPreset(item, leveling, levelPresets);
    int missing = 0;
    // Adds the full cost of each step still to climb. The last step starts at `MaxLevel - 2`,
    // since the top index is `MaxLevel - 1`. With 5 levels and rank 2, levels 2 and 3 count: costs
    // of 300 and 400 give 700. At rank 4 the loop does not run.
    for (int level = item.Rank; level <= preset.MaxLevel - 2; ++level) {
        missing += LevelUpExperience(preset, level);
    }
    // The loop counted the current level in full, so the points already gathered in it come off:
    // 50 gathered of the 700 above leaves 650. The cost of the current rank is read even at the
    // top level, so the preset needs an entry for it.
    return missing - Operations::RoundExperience(item.NormalizedExperience, LevelUpExperience(preset, item.Rank));
}

float GetDonationExperienceMultiplier(const State::Item& donor, const State::Item& target,
                                      const Configuration::ItemRegistry& items,
                                      const Rules::ItemDonationRegistry& donations,
                                      const Rules::ItemLevelDonationPresetRegistry& donationPresets) {
    // The donor alone decides whether there is a donation and, by its rarity, which preset
    // applies. The target adds only its item entry, so it needs no leveling entry here.
    const Rules::ItemDonationEntry* donation = donations.TryGet(donor.Id);
    if (!donation) {
        return 0;
    }
    const Rules::ItemLevelDonationPresetEntry& preset =
        donationPresets.Get(donation->PresetsId.GetByRarity(donor.Rarity));
    return Operations::GetDonationExperienceMultiplier(donor, items.Get(target.Id), items, preset);
}

UI::EquatableList<ItemTypedFuseTierGroup> SortAndGroup(const UI::EquatableList<TargetItem>& source,
                                                       const Configuration::ItemRegistry& items,
                                                       const Rules::ItemLevelingRegistry& leveling) {
    std::vector<TargetItem> ordered(source.begin(), source.end());
    // The key is a bool and false sorts before true, so items without a leveling entry come first.
    // The stable sort keeps the source's order inside both halves.
    StableSortBy(ordered, [&](const TargetItem& item) { return leveling.ContainsKey(item.Item.Id); });
    return GroupByTier(ordered, items, source.Revision());
}

UI::EquatableList<ItemTypedFuseTierGroup> GroupByTier(const std::vector<TargetItem>& ordered,
                                                      const Configuration::ItemRegistry& items, std::int64_t revision) {
    // Parallel lists: `members[i]` holds the items of `tiers[i]`, in order of first appearance.
    // Items a, b and c of tiers 3, 1 and 3 give tiers {3, 1} and members {{a, c}, {b}}; the sort
    // below then puts tier 1 first.
    std::vector<int> tiers;
    std::vector<std::vector<TargetItem>> members;
    for (const TargetItem& item : ordered) {
        const int tier = items.Get(item.Item.Id).Tier;
        auto found = std::ranges::find(tiers, tier);
        if (found == tiers.end()) {
            tiers.push_back(tier);
            members.emplace_back();
            // The push above may have moved the storage, so `found` is taken anew before it is
            // used as an index.
            found = tiers.end() - 1;
        }
        members[found - tiers.begin()].push_back(item);
    }
    std::vector<ItemTypedFuseTierGroup> groups;
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        ItemTypedFuseTierGroup& group = groups.emplace_back(ItemTypedFuseTierGroup{.Tier = tiers[index]});
        // `members` is emptied into the groups here, so the groups can be sorted only afterwards;
        // sorting `tiers` alone would break the pairing by index.
        group.Items.SetData(std::move(members[index]), revision);
    }
    StableSortBy(groups, &ItemTypedFuseTierGroup::Tier);
    UI::EquatableList<ItemTypedFuseTierGroup> list;
    list.SetData(std::move(groups), revision);
    return list;
}

std::vector<TargetItem> GetSingleItemsOfTypes(Rules::IPlayerItems& playerItems,
                                              const Configuration::ItemRegistry& items,
                                              std::span<const Configuration::ItemType> types,
                                              const std::function<bool(const State::Item&)>& isSuitable) {
    std::vector<TargetItem> candidates;
    for (const auto& [id, held] : playerItems.GetAllItems()) {
        const Configuration::ItemEntry& entry = items.Get(id);
        // A stack size of 0 or 1 counts as a single item. With no types given, nothing passes.
        if (entry.StackSize >= 2 || std::ranges::find(types, entry.Type) == types.end()) {
            continue;
        }
        for (const State::SlotReference reference : held.References) {
            // A reference may lead to an empty slot, so `isSuitable` is asked only once an item is
            // found.
            const State::Slot item = Rules::TryGetItem(playerItems, reference);
            if (item && isSuitable(*item)) {
                candidates.push_back(TargetItem::Slot(*item, reference));
            }
        }
    }
    return candidates;
}

int CompareWornFirst(const TargetItem& first, const TargetItem& second, const Rules::IItemComparer& comparer) {
    if (first.IsEquipped() != second.IsEquipped()) {
        return first.IsEquipped() ? -1 : 1;
    }
    return comparer.CompareItems(first.Item, second.Item, false);
}

UI::EquatableList<ItemTypedFuseTierGroup> SortWornFirstAndGroupByTier(std::vector<TargetItem> source,
                                                                      const Rules::IItemComparer& comparer,
                                                                      const Configuration::ItemRegistry& items,
                                                                      std::int64_t revision) {
    // `source` is the function's own copy and is sorted in place. Only a negative result counts as
    // before, so equal items are not placed ahead of each other.
    InsertionSort(source, [&](const TargetItem& first, const TargetItem& second) {
        return CompareWornFirst(first, second, comparer) < 0;
    });
    return GroupByTier(source, items, revision);
}

UI::EquatableList<ItemTypedFuseTierGroup> Restamped(const UI::EquatableList<ItemTypedFuseTierGroup>& groups,
                                                    std::int64_t stamp) {
    std::vector<ItemTypedFuseTierGroup> copies(groups.begin(), groups.end());
    for (ItemTypedFuseTierGroup& group : copies) {
        // Each group's item list has a revision of its own, so stamping only the outer list would
        // leave the inner ones with the old value.
        group.Items.SetData(std::vector<TargetItem>(group.Items.begin(), group.Items.end()), stamp);
    }
    UI::EquatableList<ItemTypedFuseTierGroup> list;
    list.SetData(std::move(copies), stamp);
    return list;
}

} // namespace Orvane::Client::ItemLevelingUtils
