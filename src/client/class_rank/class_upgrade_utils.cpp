/*
 * Works out what the player can donate to a class, what that is worth and how far it carries the
 * rank. For the markers, GetUpgradeClassItems gathers slots and IsClassRankUpgradable weighs their
 * resources against the next rank. For the screen, GetClassRankUpgradeItems lists and sorts the
 * candidates, SortAndGroup splits them by tier, and the delta functions value the selection and
 * walk it through the ranks. The functions keep no state between calls, so results depend on the
 * arguments and on the services passed in.
 */
#include "client/class_rank/class_upgrade_utils.h"

#include <map>

#include "platform/base/collections/sort.h"
#include "platform/base/math/scalar.h"
#include "rules/classes/class_utils.h"
#include "rules/items/item_durability_utils.h"

namespace Orvane::Client::ClassUpgradeUtils {

using Configuration::ItemRegistry;
using Configuration::ItemType;
using namespace Rules;

namespace {

// The product is taken in 64 bits, since a 32-bit count times an int can exceed an int. It then
// passes through float, which is exact only up to 16777216: 16777217 items worth 1 each give
// 16777216. Markers and donations both use this function, so they round alike.
int ExperienceOfStack(std::uint32_t count, int oneItemExperience) {
    return TruncateToInt(static_cast<float>(std::int64_t{count} * oneItemExperience));
}

} // namespace

bool IsClassToken(const State::Item& item, const Configuration::ItemEntry& config,
                  const ClassUpgradeExperienceRegistry& donations) {
    return donations.ContainsKey(item.Id) && config.Type == ItemType::Resource;
}

bool IsSuitableItem(const State::Slot& item, const ItemRegistry& items) {
    // The test for an empty slot comes first because the rest dereferences it.
    return item && !IsBroken(*item, items.Get(item->Id));
}

// Yields one entry per filled slot, valued for the given rank, so the values belong to that rank
// only. Items that are not resources stay in the list; GetResourcesExperience leaves them out of
// the sum.
std::vector<ClassUpgradeItem> GetUpgradeClassItems(IPlayerItems& playerItems, int classRank,
                                                   const ClassUpgradeExperienceRegistry& donations,
                                                   const IClassRankExperienceService& experience) {
    std::vector<ClassUpgradeItem> upgradeItems;
    for (const auto& [id, held] : playerItems.GetAllItems()) {
        if (!donations.ContainsKey(id)) {
            continue;
        }
        for (const State::SlotReference reference : held.References) {
            const State::Slot item = TryGetItem(playerItems, reference);
            // A reference whose slot turns out empty is skipped, as is each slot of a Preset
            // container.
            if (item && reference.Container.ContainerType != State::ContainerType::Preset) {
                const auto modifierId = experience.TryGetExperienceModifierId(id, classRank);
                upgradeItems.push_back({*item, reference, experience.CalculateOneItemExperience(*item, classRank),
                                        modifierId.value_or(Core::ExperienceModifierId())});
            }
        }
    }
    return upgradeItems;
}

// Counts each resource slot in full. Slots of 10 resources worth 50 and 4 worth 25, beside a
// weapon worth 300 that is no resource, give 500 + 100 = 600.
int GetResourcesExperience(std::span<const ClassUpgradeItem> upgradeItems, const ItemRegistry& items) {
    int sum = 0;
    for (const ClassUpgradeItem& slot : upgradeItems) {
        if (items.Get(slot.Item.Id).Type == ItemType::Resource) {
            sum += ExperienceOfStack(slot.Count(), slot.OneItemExperience);
        }
    }
    return sum;
}

bool IsClassRankUpgradable(Core::ClassId classId, int classRank, const ClassEntry& entry,
                           std::span<const ClassUpgradeItem> upgradeItems,
                           const State::PlayerClassProgressState& progress, const ItemRegistry& items) {
    const ClassRankParameters* next = ClassUtils::TryGetClassRankConfig(entry, classRank + 1);
    // False when no next rank is configured. If the next rank requires 1000 and the class has 400,
    // 600 is missing, and resources worth exactly 600 are enough.
    return next && GetResourcesExperience(upgradeItems, items) >=
                       next->RequiredExperienceCount - ClassUtils::GetClassRankExperience(progress, classId);
}

bool IsClassUpgradable(Core::ClassId classId, int classRank, const ClassEntry& entry,
                       std::span<const ClassUpgradeItem> upgradeItems, const State::PlayerClassState& classState,
                       const State::PlayerClassProgressState& progress, const State::PlayerClassStatsState& statsState,
                       const StatLevelUpRegistry& levelUps, const ItemRegistry& items,
                       const ClassConfigRegistry& classes, const StatRegistry& stats, bool useStatMaxLevelCost) {
    // The rank is checked only when the stats cannot rise. The class button calls the two checks
    // separately because it needs both answers.
    return PlayerClassStatUtils::IsStatsUpgradable(statsState, classId, classState, classes, levelUps, stats,
                                                   useStatMaxLevelCost) ||
           IsClassRankUpgradable(classId, classRank, entry, upgradeItems, progress, items);
}

UI::EquatableList<TargetItem> GetClassRankUpgradeItems(IPlayerItems& playerItems, const IItemComparer& comparer,
                                                       const ItemRegistry& items,
                                                       const ClassUpgradeExperienceRegistry& donations) {
    std::vector<TargetItem> targets;
    for (const auto& [id, held] : playerItems.GetAllItems()) {
        if (!donations.ContainsKey(id)) {
            continue;
        }
        if (items.Get(id).StackSize > 1) {
            // One entry stands for the total held and carries no slot reference; the broken check
            // applies only to the slot by slot branch below.
            targets.push_back(TargetItem::Stack({.Id = id, .Count = held.TotalAmount}));
            continue;
        }
        for (const State::SlotReference reference : held.References) {
            if (const State::Slot item = TryGetItem(playerItems, reference); IsSuitableItem(item, items)) {
                targets.push_back(TargetItem::Slot(*item, reference));
            }
        }
    }
    InsertionSort(targets, [&](const TargetItem& first, const TargetItem& second) {
        return ItemLevelingUtils::CompareFuseTargetItem(comparer, first, second) < 0;
    });
    UI::EquatableList<TargetItem> list;
    list.SetData(std::move(targets), playerItems.Revision());
    return list;
}

UI::EquatableList<ItemTypedFuseTierGroup> SortAndGroup(const UI::EquatableList<TargetItem>& source,
                                                       const ItemRegistry& items,
                                                       std::span<const ItemType> suitableTypes) {
    // The map orders the tiers, while members keep the order of the source, so the earlier sort
    // survives inside each group. Items of tiers 3, 1, 3 become group 1 with one member and group
    // 3 with two. A tier without a suitable item gets no group.
    std::map<int, std::vector<TargetItem>> byTier;
    for (const TargetItem& target : source) {
        const Configuration::ItemEntry& config = items.Get(target.Item.Id);
        if (Contains(suitableTypes, config.Type)) {
            byTier[config.Tier].push_back(target);
        }
    }
    UI::EquatableList<ItemTypedFuseTierGroup> groups;
    for (auto& [tier, members] : byTier) {
        ItemTypedFuseTierGroup group{.Tier = tier};
        group.Items.SetData(std::move(members), source.Revision());
        groups.Add(std::move(group));
    }
    groups.SetRevision(source.Revision());
    return groups;
}

int CalculateClassRankUpgradeDonationExperience(const Model::ClassRankUpgradeState* selection, int classRank,
                                                const IClassRankExperienceService& experience) {
    if (!selection) {
        return 0;
    }
    int sum = 0;
    for (const TargetItem& target : selection->IgniteItems) {
        // Values whatever was picked, resource or not, by the count in the selection.
        sum += ExperienceOfStack(target.Item.Count, experience.CalculateOneItemExperience(target.Item, classRank));
    }
    return sum;
}

// With requirements of 100 for rank 2 and 200 for rank 3, the highest, 250 from rank 1 gives rank
// 2 with 150 left. With 300, 200 is left at rank 2, which reaches rank 3 and sets ReachedMaxRank
// with 0 left.
ClassRankWalk WalkRanks(const ClassEntry& entry, int classRank, int experience) {
    ClassRankWalk walk{.Rank = classRank, .Experience = experience};
    // A class already at the top returns its experience untouched and ReachedMaxRank false.
    if (IsMaxRank(entry, classRank)) {
        return walk;
    }
    while (const ClassRankParameters* next = ClassUtils::TryGetClassRankConfig(entry, walk.Rank + 1)) {
        // The floor of 1 keeps a class with no experience from rising through a requirement of 0.
        // It bears on this test only: the subtraction below takes the configured requirement.
        if (walk.Experience < std::max(next->RequiredExperienceCount, 1)) {
            break;
        }
        ++walk.Rank;
        if (IsMaxRank(entry, walk.Rank)) {
            walk.ReachedMaxRank = true;
            walk.Experience = 0;
            break;
        }
        walk.Experience -= next->RequiredExperienceCount;
    }
    return walk;
}

ClassRankUpgradeDelta CalculateClassRankUpgradeDelta(Core::ClassId classId, int classRank, int classRankExperience,
                                                     int donationExperience, const ClassConfigRegistry& classes) {
    const ClassEntry& entry = classes.Get(classId);
    // The walk reports false for a class that starts at the highest rank, so that case is tested
    // on its own.
    const bool isMaxRank = IsMaxRank(entry, classRank) ||
                           (ClassUtils::TryGetClassRankConfig(entry, classRank + 1) &&
                            WalkRanks(entry, classRank, classRankExperience + donationExperience).ReachedMaxRank);
    return {classId, GetMaxRank(entry), isMaxRank, donationExperience};
}

ClassRankUpgradeDelta CalculateClassRankUpgradeDelta(const Model::ClassRankUpgradeState* selection,
                                                     Core::ClassId classId, const State::PlayerClassState& classState,
                                                     const State::PlayerClassProgressState& progress,
                                                     const IClassRankExperienceService& experience,
                                                     const ClassConfigRegistry& classes) {
    // One rank serves both for valuing the items and as the start of the walk, so the two agree.
    const int rank = ClassUtils::GetClassRank(classState, classId);
    return CalculateClassRankUpgradeDelta(classId, rank, ClassUtils::GetClassRankExperience(progress, classId),
                                          CalculateClassRankUpgradeDonationExperience(selection, rank, experience),
                                          classes);
}

int GetMaxStackPick(int neededExperience, int oneItemExperience, std::uint32_t stackCount) {
    const float quotient = static_cast<float>(neededExperience) / static_cast<float>(oneItemExperience);
    int fit = 1;
    // An item worth 0 makes the quotient infinite or NaN, and the pick stays 1. A need of 250 at
    // 100 each gives 2.5, rounded up to 3, since 2 would fall short; a stack of 2 then limits it
    // to 2.
    if (std::isfinite(quotient) && CeilToInt(quotient) >= 2) {
        fit = CeilToInt(quotient);
    }
    // All three limits are widened to 64 bits so that the unsigned count and the signed fit
    // compare correctly. A stack count of 0 gives 0.
    return static_cast<int>(
        std::min({static_cast<std::int64_t>(stackCount), static_cast<std::int64_t>(fit), std::int64_t{65535}}));
}

} // namespace Orvane::Client::ClassUpgradeUtils
