#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>

#include "client/item_leveling/fuse_candidates.h"
#include "model/item_upgrades/item_upgrade_events.h"
#include "rules/exchange/config/item_donation_registries.h"
#include "rules/items/item_leveling_registry.h"

namespace Orvane::Model {
struct ItemLevelUpgradeState;
}

namespace Orvane::Rules {
class IItemComparer;
class IPlayerItems;
} // namespace Orvane::Rules

// What the level upgrade screens show of the shared leveling rules: where the chosen donors take the target, how much
// experience is missing, and how the candidates are grouped.
namespace Orvane::Client::ItemLevelingUtils {

// "Lv.1" for level 0.
std::string LevelString(int level);

// Of the chosen target with all chosen donors; all zero without a target.
Model::ItemLevelAndExperienceDelta CalculateItemLevelAndExperienceDelta(
    const Model::ItemLevelUpgradeState& state, const Configuration::ItemRegistry& items,
    const Rules::ItemLevelingRegistry& leveling, const Rules::ItemLevelPresetRegistry& levelPresets,
    const Rules::ItemDonationRegistry& donations, const Rules::ItemLevelDonationPresetRegistry& donationPresets);
// All zero for an item that cannot be levelled.
Model::ItemLevelAndExperienceDelta CalculateNewLevelAndExperience(const State::Item& target, int experience,
                                                                  const Rules::ItemLevelingRegistry& leveling,
                                                                  const Rules::ItemLevelPresetRegistry& levelPresets);

// The whole points gathered in the item's level, and the points that the level asks.
std::pair<int, int> GetExperienceToLevelUp(const State::Item& item, const Rules::ItemLevelingRegistry& leveling,
                                           const Rules::ItemLevelPresetRegistry& levelPresets);
// Not above 0 at the highest level.
int GetExperienceToMaxLevel(const State::Item& item, const Rules::ItemLevelingRegistry& leveling,
                            const Rules::ItemLevelPresetRegistry& levelPresets);

// 0 for an item that cannot be donated.
float GetDonationExperienceMultiplier(const State::Item& donor, const State::Item& target,
                                      const Configuration::ItemRegistry& items,
                                      const Rules::ItemDonationRegistry& donations,
                                      const Rules::ItemLevelDonationPresetRegistry& donationPresets);

// By ascending tier; within a tier what only donates comes before what can be levelled.
UI::EquatableList<ItemTypedFuseTierGroup> SortAndGroup(const UI::EquatableList<Rules::TargetItem>& source,
                                                       const Configuration::ItemRegistry& items,
                                                       const Rules::ItemLevelingRegistry& leveling);
// By ascending tier, each group in the order given; the groups and the list carry the revision.
UI::EquatableList<ItemTypedFuseTierGroup> GroupByTier(const std::vector<Rules::TargetItem>& ordered,
                                                      const Configuration::ItemRegistry& items, std::int64_t revision);
// What the rarity and tier upgrades offer: each of the player's items that does not stack, of one of the types, that
// `isSuitable` takes, slot by slot.
std::vector<Rules::TargetItem> GetSingleItemsOfTypes(Rules::IPlayerItems& playerItems,
                                                     const Configuration::ItemRegistry& items,
                                                     std::span<const Configuration::ItemType> types,
                                                     const std::function<bool(const State::Item&)>& isSuitable);
// What is worn first; on a tie the shared item order, the tier not inverted. Negative when `first` comes first.
int CompareWornFirst(const Rules::TargetItem& first, const Rules::TargetItem& second,
                     const Rules::IItemComparer& comparer);
// Sorted by CompareWornFirst, then grouped by ascending tier; the groups and the list carry the revision.
UI::EquatableList<ItemTypedFuseTierGroup> SortWornFirstAndGroupByTier(std::vector<Rules::TargetItem> source,
                                                                      const Rules::IItemComparer& comparer,
                                                                      const Configuration::ItemRegistry& items,
                                                                      std::int64_t revision);
// The same groups, all carrying the stamp instead, so that a picker draws them anew although the items are the same.
UI::EquatableList<ItemTypedFuseTierGroup> Restamped(const UI::EquatableList<ItemTypedFuseTierGroup>& groups,
                                                    std::int64_t stamp);

} // namespace Orvane::Client::ItemLevelingUtils
