/*
 * Turns donated items and resources into experience for one target item and works out the level,
 * progress and currency cost that follow. The calculation runs from slot checks to the donors'
 * summed experience and then to a walk through the level rows, and it leaves the containers
 * untouched. LevelUp runs that calculation with the currency check first, adds two refusals of its
 * own, and only then removes donors, spends resources and currency, and writes the item. Because
 * the result is computed before anything is taken, it must be carried through to the final write
 * and not computed again halfway.
 */
#include "rules/exchange/level_upgrade.h"

#include "platform/base/collections/ordered_set.h"
#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"
#include "rules/exchange/exchange_steps.h"
#include "rules/items/item_durability_utils.h"
#include "rules/items/items_utils.h"

namespace Orvane::Rules::ItemLevelUpgradeOperations {

using Configuration::ItemEntry;
using Configuration::ItemPrice;
using State::SlotReference;

namespace {

// The item's rarity picks the preset, so two items with the same id can differ in their number of
// levels and in their costs.
const ItemLevelPresetEntry& GetPreset(const State::Item& item, const ItemLevelingEntry& leveling,
                                      const ItemLevelPresetRegistry& levelPresets) {
    return levelPresets.Get(leveling.PresetsId.GetByRarity(item.Rarity));
}

// Ranks count from zero: with a MaxLevel of 10 the highest rank is 9. A rank beyond that also
// counts as highest.
bool IsHighestLevel(std::uint16_t level, const ItemLevelPresetEntry& preset) {
    return level >= static_cast<std::uint16_t>(preset.MaxLevel - 1);
}

// The set starts with the target, so a target offered as its own donor fails just like a donor
// named twice.
bool AreDistinct(SlotReference target, std::span<const SlotReference> sourceItems) {
    OrderedSet<SlotReference> seen{target};
    return std::ranges::all_of(sourceItems, [&](SlotReference source) { return seen.Add(source); });
}

// Each unit pays once: a resource named twice is needed twice, and what lies in the target's slot or in a slot
// given up as a donor cannot pay for a resource as well.
bool IsEnoughBesideHeldBack(IPlayerItemIndex& index, std::span<const ItemPrice> resources,
                            std::span<const State::Item> heldBack) {
    for (std::size_t first = 0; first < resources.size(); ++first) {
        const Core::ItemId id = resources[first].Id;
        // An id is handled at its first appearance, where the sum below already takes in the later
        // entries, so repeats are skipped.
        const auto isEarlier = [&](const ItemPrice& price) { return price.Id == id; };
        if (std::ranges::any_of(resources.first(first), isEarlier)) {
            continue;
        }
        // Entries of 3 and 2 for one id need 5. If a donor slot holds 4 more of that id, 9 must be
        // owned, since the index counts those 4 as well. The sum has 64 bits so that adding
        // several counts does not wrap.
        std::uint64_t needed = 0;
        for (const ItemPrice& price : resources.subspan(first)) {
            needed += price.Id == id ? price.Count : 0;
        }
        for (const State::Item& item : heldBack) {
            needed += item.Id == id ? item.Count : 0;
        }
        if (GetItemCount(index, id) < needed) {
            return false;
        }
    }
    return true;
}

// For callers that have already established that the slot is filled. An empty slot here is a
// broken precondition, hence an exception and not a status.
State::Item RequireItem(IPlayerContainers& containers, SlotReference reference) {
    const State::Slot item = TryGetItem(containers, reference);
    if (!item) {
        throw InvalidOperationException("Slot {0} holds no item", reference);
    }
    return *item;
}

} // namespace

ItemLevelUpgradeResult LevelUp(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store,
                               SlotReference target, std::span<const SlotReference> sourceItems,
                               std::span<const ItemPrice> resources, const Registries& registries) {
    const auto result = CalculateLevelUpAndValidateCost(containers, index, target, sourceItems, resources, registries);
    if (result.Status != ExchangeStatus::Success) {
        return result;
    }
    const State::Item item = RequireItem(containers, target);
    const ItemLevelPresetEntry& preset = GetPreset(item, registries.Leveling.Get(item.Id), registries.LevelPresets);
    // The last refusals before the first change. A donor worth 100 experience that was named twice
    // would have been counted as 200, though its slot can be emptied only once.
    if (IsHighestLevel(item.Rank, preset) || !AreDistinct(target, sourceItems)) {
        return {ExchangeStatus::InvalidArguments};
    }

    // Donor slots are emptied before the resources are spent. SpendItems goes by item id and not
    // by slot, so in the other order it could take units from a donor whose whole stack has
    // already been counted.
    for (const SlotReference source : sourceItems) {
        RemoveByReference(containers, source);
    }
    SpendItems(containers, index, resources, 1);
    // The cost is zero when the donors yield no experience, for example when all of them are
    // broken; the store is then left alone.
    if (result.LevelUp.Cost.Count > 0) {
        SpendCurrency(store, result.LevelUp.Cost);
    }
    ApplyLevelUp(containers, target, result);
    return result;
}

ItemLevelUpgradeResult CalculateLevelUpAndValidateCost(IPlayerContainers& containers, IPlayerItemIndex& index,
                                                       SlotReference target, std::span<const SlotReference> sourceItems,
                                                       std::span<const ItemPrice> resources,
                                                       const Registries& registries) {
    const auto result = CalculateLevelUp(containers, index, target, sourceItems, resources, registries);
    // A refusal for lack of currency is a fresh result without the computed level and cost. A
    // caller that wants to show the price regardless has to use CalculateLevelUp.
    return IsEnoughCurrency(index, result.LevelUp.Cost) ? result : ItemLevelUpgradeResult{ExchangeStatus::NoCurrency};
}

ItemLevelUpgradeResult CalculateLevelUp(IPlayerContainers& containers, IPlayerItemIndex& index, SlotReference target,
                                        std::span<const SlotReference> sourceItems,
                                        std::span<const ItemPrice> resources, const Registries& registries) {
    const State::Slot item = TryGetItem(containers, target);
    if (IsEmpty(item)) {
        return {ExchangeStatus::NoItem};
    }
    const ItemLevelingEntry* leveling = registries.Leveling.TryGet(item->Id);
    if (!leveling) {
        return {ExchangeStatus::NoRecipe};
    }
    // Settles a plain shortage before the donors are looked at, so it is reported ahead of a
    // missing or unsuitable donor. It takes no account of units held in the target's or the
    // donors' slots; the stricter test further down does.
    if (!IsEnoughItems(index, resources, 1)) {
        return {ExchangeStatus::NoResources};
    }

    // The target sits at the front for the held-back test alone. It is erased again before
    // experience is counted, or it would donate to itself.
    State::ItemList donors{*item};
    for (const SlotReference source : sourceItems) {
        const State::Slot donor = TryGetItem(containers, source);
        if (IsEmpty(donor)) {
            return {ExchangeStatus::NoItem};
        }
        // A donor without a donation entry refuses the whole request. Left to
        // GetItemDonationExperience, it would count as 0 and be used up for nothing.
        if (!registries.Donations.ContainsKey(donor->Id)) {
            return {ExchangeStatus::NoRecipe};
        }
        donors.push_back(*donor);
    }
    if (!IsEnoughBesideHeldBack(index, resources, donors)) {
        return {ExchangeStatus::NoResources};
    }
    donors.erase(donors.begin());
    for (const ItemPrice& resource : resources) {
        if (!registries.Donations.ContainsKey(resource.Id)) {
            return {ExchangeStatus::NoRecipe};
        }
        // Resources join the donors as items, so one formula values both.
        donors.push_back(ToItem(resource));
    }

    const int experience = CalculateDonationExperience(item->Id, donors, registries.Items, registries.Donations,
                                                       registries.DonationPresets);
    // Status keeps its default, which has to be Success for LevelUp to go on.
    return {.LevelUp = CalculateLevelResult(*item, experience, *leveling, registries.LevelPresets)};
}

void ApplyLevelUp(IPlayerContainers& containers, SlotReference target, const ItemLevelUpgradeResult& result) {
    // The slot is read anew and just two fields are replaced, so the rest of the item stays as it
    // is at this moment.
    State::Item item = RequireItem(containers, target);
    item.Rank = result.LevelUp.NewLevel;
    item.NormalizedExperience = result.LevelUp.NewExperience;
    ExchangeSteps::WriteBack(containers, target, item);
}

int CalculateDonationExperience(Core::ItemId targetItemId, std::span<const State::Item> donors,
                                const Configuration::ItemRegistry& items, const ItemDonationRegistry& donations,
                                const ItemLevelDonationPresetRegistry& presets) {
    const ItemEntry& target = items.Get(targetItemId);
    int experience = 0;
    for (const State::Item& donor : donors) {
        // Fractions are dropped per donor and not from the total: two donors worth 10.5 each give
        // 20.
        experience += GetItemDonationExperience(donor, target, items, donations, presets);
    }
    return experience;
}

int GetItemDonationExperience(const State::Item& donor, const ItemEntry& target,
                              const Configuration::ItemRegistry& items, const ItemDonationRegistry& donations,
                              const ItemLevelDonationPresetRegistry& presets) {
    const ItemDonationEntry* donation = donations.TryGet(donor.Id);
    if (!donation) {
        return 0;
    }
    const ItemLevelDonationPresetEntry& preset = presets.Get(donation->PresetsId.GetByRarity(donor.Rarity));
    const auto base = static_cast<float>(preset.DonationExperience.GetByRank(donor.Rank));
    const float multiplier = GetDonationExperienceMultiplier(donor, target, items, preset);
    // The count is multiplied in before truncation. With a base of 10, a multiplier of 0.75 and a
    // stack of 3, the result is 22, where truncating per unit would give 21.
    return TruncateToInt(multiplier * base * static_cast<float>(donor.Count));
}

float GetDonationExperienceMultiplier(const State::Item& donor, const ItemEntry& target,
                                      const Configuration::ItemRegistry& items,
                                      const ItemLevelDonationPresetEntry& preset) {
    const ItemEntry& donorEntry = items.Get(donor.Id);
    // The preset's percentages are fractions of 1. A durability penalty of 0.2, a tier penalty of
    // 0.5 and a category bonus of 0.25 give 0.8 * 0.5 * 1.25 = 0.5. A single zero factor makes the
    // donor worthless, whatever the others are.
    return GetDonationExperienceDurabilityMultiplier(donor, donorEntry, preset) *
           GetDonationExperienceTierMultiplier(donorEntry, target, preset) *
           GetDonationExperienceSameCategoryBonusMultiplier(donorEntry, target, preset);
}

float GetDonationExperienceDurabilityMultiplier(const State::Item& donor, const ItemEntry& donorEntry,
                                                const ItemLevelDonationPresetEntry& preset) {
    // The penalty is flat: between full and broken it does not matter how worn the donor is.
    if (HasFullDurability(donor, donorEntry)) {
        return 1;
    }
    return IsBroken(donor, donorEntry) ? 0 : 1 - preset.DurabilityPenaltyPercent;
}

float GetDonationExperienceTierMultiplier(const ItemEntry& donor, const ItemEntry& target,
                                          const ItemLevelDonationPresetEntry& preset) {
    if (donor.Tier >= target.Tier) {
        return 1;
    }
    // The difference is positive here, because donors of equal or higher tier have returned above.
    // A tier 2 donor for a tier 5 target looks up 3, and a penalty of 0.4 there gives 0.6.
    const auto* penalty = ExchangeSteps::FindRow(preset.TierDifferencePenalties, &TierDifferencePenalty::TierDifference,
                                                 target.Tier - donor.Tier);
    return penalty ? 1 - penalty->TierPenaltyPercent : 0;
}

float GetDonationExperienceSameCategoryBonusMultiplier(const ItemEntry& donor, const ItemEntry& target,
                                                       const ItemLevelDonationPresetEntry& preset) {
    return donor.Category == target.Category ? 1 + preset.SameCategoryBonusPercent : 1;
}

// Walks up the levels, filling each with experience and charging its share. Take a rank that needs
// 100 experience and costs 10, a target at 0.25, a donation of 100, and a next rank of 200 and 20.
// The first 75 finish the rank for 7.5, rounded up to 8; the other 25 cost 2.5, rounded up to 3.
// The result is one rank higher, at 0.125, for 11.
ItemLevelUp CalculateLevelResult(const State::Item& target, int experience, const ItemLevelingEntry& leveling,
                                 const ItemLevelPresetRegistry& levelPresets) {
    const ItemLevelPresetEntry& preset = GetPreset(target, leveling, levelPresets);
    std::uint16_t level = target.Rank;
    ItemLevelParameters row = preset.GetByRank(level);
    int remaining = row.LevelUpExperience - GetExperience(target, leveling, levelPresets);
    std::uint32_t cost = 0;
    // Captures `row` by reference, so the share follows the row as the loop moves on.
    const auto shareOfLevel = [&](int part) {
        return static_cast<float>(part) / static_cast<float>(row.LevelUpExperience);
    };

    while (experience > 0) {
        const int part = std::min(remaining, experience);
        experience -= part;
        remaining -= part;
        // Rounding up happens per level, so even a tiny part of a level with a price costs at
        // least 1.
        cost += CeilToInt<std::uint32_t>(shareOfLevel(part) * static_cast<float>(row.LevelUpItemAmount));
        if (remaining > 0) {
            continue;
        }
        // At the top, `remaining` is reset to a full row so that the progress below comes out as
        // 0; left at 0, it would come out as 1.
        if (IsHighestLevel(++level, preset)) {
            remaining = row.LevelUpExperience;
            break;
        }
        row = preset.GetByRank(level);
        remaining = row.LevelUpExperience;
    }
    // The summed cost carries the currency id of the last row used, so the rows of one preset have
    // to share a currency.
    return {.NewLevel = level, .NewExperience = 1 - shareOfLevel(remaining), .Cost = {row.LevelUpItemId, cost}};
}

int GetExperience(const State::Item& target, const ItemLevelingEntry& leveling,
                  const ItemLevelPresetRegistry& levelPresets) {
    const ItemLevelParameters row = GetPreset(target, leveling, levelPresets).GetByRank(target.Rank);
    return RoundExperience(target.NormalizedExperience, row.LevelUpExperience);
}

int RoundExperience(float normalizedExperience, int levelUpExperience) {
    // Progress is stored as a fraction and rounds down to whole units: 0.37 of 10 is 3.
    return FloorToInt(static_cast<float>(levelUpExperience) * normalizedExperience);
}

} // namespace Orvane::Rules::ItemLevelUpgradeOperations
