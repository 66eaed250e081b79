#pragma once

#include "client/item_leveling/fuse_candidates.h"
#include "model/class_rank/class_rank_upgrade_state.h"
#include "rules/class_rank/class_rank_experience_service.h"
#include "rules/class_rank/player_class_stat_utils.h"
#include "rules/containers/player_items_interface.h"
#include "state/classes/player_class_progress_state.h"

namespace Orvane::Client {

// A slot whose content can be donated.
struct ClassUpgradeItem {
    State::Item Item;
    State::SlotReference Reference;
    int OneItemExperience = 0;
    Core::ExperienceModifierId ModifierId;

    std::uint32_t Count() const { return Item.Count; }
};

// What a donation would do to a class.
struct ClassRankUpgradeDelta {
    Core::ClassId ClassId;
    int MaxRank = 0;
    bool IsMaxRank = false; // now, or after the donation
    int ExperienceDelta = 0;

    bool operator==(const ClassRankUpgradeDelta&) const = default;
};

// Where a class's rank experience carries it: each rank reached uses up its requirement, a requirement of 0 counts as
// 1, and the highest rank keeps nothing.
struct ClassRankWalk {
    int Rank = 0;
    int Experience = 0;          // what is left toward the next rank
    bool ReachedMaxRank = false; // by this experience, not before it
};

// The rank of a class rises with the experience of the items that the player donates to it.
namespace ClassUpgradeUtils {

ClassRankWalk WalkRanks(const Rules::ClassEntry& entry, int classRank, int experience);

// A resource that can be donated.
bool IsClassToken(const State::Item& item, const Configuration::ItemEntry& config,
                  const Rules::ClassUpgradeExperienceRegistry& donations);
// Present and not broken.
bool IsSuitableItem(const State::Slot& item, const Configuration::ItemRegistry& items);

// For the markers that tell of a possible upgrade: all but what is worn, of which only resources count.
std::vector<ClassUpgradeItem> GetUpgradeClassItems(Rules::IPlayerItems& playerItems, int classRank,
                                                   const Rules::ClassUpgradeExperienceRegistry& donations,
                                                   const Rules::IClassRankExperienceService& experience);
int GetResourcesExperience(std::span<const ClassUpgradeItem> upgradeItems, const Configuration::ItemRegistry& items);
bool IsClassRankUpgradable(Core::ClassId classId, int classRank, const Rules::ClassEntry& entry,
                           std::span<const ClassUpgradeItem> upgradeItems,
                           const State::PlayerClassProgressState& progress, const Configuration::ItemRegistry& items);
// By stat points or by rank.
bool IsClassUpgradable(Core::ClassId classId, int classRank, const Rules::ClassEntry& entry,
                       std::span<const ClassUpgradeItem> upgradeItems, const State::PlayerClassState& classState,
                       const State::PlayerClassProgressState& progress, const State::PlayerClassStatsState& statsState,
                       const Rules::StatLevelUpRegistry& levelUps, const Configuration::ItemRegistry& items,
                       const Rules::ClassConfigRegistry& classes, const Rules::StatRegistry& stats,
                       bool useStatMaxLevelCost);

// For the screen: all of a stackable item as one stack, and other items slot by slot. Has the revision of the items.
UI::EquatableList<Rules::TargetItem> GetClassRankUpgradeItems(Rules::IPlayerItems& playerItems,
                                                              const Rules::IItemComparer& comparer,
                                                              const Configuration::ItemRegistry& items,
                                                              const Rules::ClassUpgradeExperienceRegistry& donations);
// By ascending tier.
UI::EquatableList<ItemTypedFuseTierGroup> SortAndGroup(const UI::EquatableList<Rules::TargetItem>& source,
                                                       const Configuration::ItemRegistry& items,
                                                       std::span<const Configuration::ItemType> suitableTypes);

// How many of a stack the amount window offers: enough for what the next rank still needs, at least one, and never
// more than the stack or 65535. An item worth nothing offers one.
int GetMaxStackPick(int neededExperience, int oneItemExperience, std::uint32_t stackCount);

int CalculateClassRankUpgradeDonationExperience(const Model::ClassRankUpgradeState* selection, int classRank,
                                                const Rules::IClassRankExperienceService& experience);
ClassRankUpgradeDelta CalculateClassRankUpgradeDelta(Core::ClassId classId, int classRank, int classRankExperience,
                                                     int donationExperience, const Rules::ClassConfigRegistry& classes);
ClassRankUpgradeDelta CalculateClassRankUpgradeDelta(const Model::ClassRankUpgradeState* selection,
                                                     Core::ClassId classId, const State::PlayerClassState& classState,
                                                     const State::PlayerClassProgressState& progress,
                                                     const Rules::IClassRankExperienceService& experience,
                                                     const Rules::ClassConfigRegistry& classes);

} // namespace ClassUpgradeUtils
} // namespace Orvane::Client
