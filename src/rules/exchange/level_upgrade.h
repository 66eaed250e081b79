#pragma once

#include "rules/exchange/config/item_donation_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/item_leveling_registry.h"
#include "rules/items/player_items_transfers.h"

// An item gains levels by absorbing donors: items from slots, and amounts of resources. Each level that their
// experience goes into is paid for in proportion.
namespace Orvane::Rules::ItemLevelUpgradeOperations {

struct Registries {
    const Configuration::ItemRegistry& Items;
    const ItemLevelingRegistry& Leveling;
    const ItemLevelPresetRegistry& LevelPresets;
    const ItemDonationRegistry& Donations;
    const ItemLevelDonationPresetRegistry& DonationPresets;
};

// Also refuses, with InvalidArguments, a target at its highest level and a slot that is named twice.
ItemLevelUpgradeResult LevelUp(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store,
                               State::SlotReference target, std::span<const State::SlotReference> sourceItems,
                               std::span<const Configuration::ItemPrice> resources, const Registries& registries);

// These two change nothing; only the first asks whether the player can pay.
ItemLevelUpgradeResult CalculateLevelUpAndValidateCost(IPlayerContainers& containers, IPlayerItemIndex& index,
                                                       State::SlotReference target,
                                                       std::span<const State::SlotReference> sourceItems,
                                                       std::span<const Configuration::ItemPrice> resources,
                                                       const Registries& registries);
ItemLevelUpgradeResult CalculateLevelUp(IPlayerContainers& containers, IPlayerItemIndex& index,
                                        State::SlotReference target, std::span<const State::SlotReference> sourceItems,
                                        std::span<const Configuration::ItemPrice> resources,
                                        const Registries& registries);

// Writes the new level and experience, and takes nothing.
void ApplyLevelUp(IPlayerContainers& containers, State::SlotReference target, const ItemLevelUpgradeResult& result);

int CalculateDonationExperience(Core::ItemId targetItemId, std::span<const State::Item> donors,
                                const Configuration::ItemRegistry& items, const ItemDonationRegistry& donations,
                                const ItemLevelDonationPresetRegistry& presets);
// Of the whole stack; 0 for an item that cannot be donated.
int GetItemDonationExperience(const State::Item& donor, const Configuration::ItemEntry& target,
                              const Configuration::ItemRegistry& items, const ItemDonationRegistry& donations,
                              const ItemLevelDonationPresetRegistry& presets);

// The product of the three below.
float GetDonationExperienceMultiplier(const State::Item& donor, const Configuration::ItemEntry& target,
                                      const Configuration::ItemRegistry& items,
                                      const ItemLevelDonationPresetEntry& preset);
float GetDonationExperienceDurabilityMultiplier(const State::Item& donor, const Configuration::ItemEntry& donorEntry,
                                                const ItemLevelDonationPresetEntry& preset);
// 0 for a donor further below the target than the preset has a penalty for.
float GetDonationExperienceTierMultiplier(const Configuration::ItemEntry& donor, const Configuration::ItemEntry& target,
                                          const ItemLevelDonationPresetEntry& preset);
float GetDonationExperienceSameCategoryBonusMultiplier(const Configuration::ItemEntry& donor,
                                                       const Configuration::ItemEntry& target,
                                                       const ItemLevelDonationPresetEntry& preset);

// What goes beyond the highest level is lost.
ItemLevelUp CalculateLevelResult(const State::Item& target, int experience, const ItemLevelingEntry& leveling,
                                 const ItemLevelPresetRegistry& levelPresets);
// Within the current level.
int GetExperience(const State::Item& target, const ItemLevelingEntry& leveling,
                  const ItemLevelPresetRegistry& levelPresets);
int RoundExperience(float normalizedExperience, int levelUpExperience);

} // namespace Orvane::Rules::ItemLevelUpgradeOperations
