#pragma once

#include "rules/containers/player_items_interface.h"
#include "rules/containers/target_item.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "state/npcs/npc_repairs_state.h"

namespace Orvane::Rules {

struct RepairEnergyData {
    int CurrentEnergy = 0;
    int MaxEnergy = 0;
    DateTime RecoveryTimeToNext; // the zero time while the pool is full

    bool operator==(const RepairEnergyData&) const = default;
};

// What the repair screens show.
namespace RepairUtils {

// `shopTier` is the one that the player has reached. All zero below tier 1, and for a shop that does not repair.
RepairEnergyData GetRepairEnergyData(const State::NpcRepairsState& repairs, const NpcShopRepairRegistry& shops,
                                     Core::NpcShopId shopId, int shopTier, const DateTime& now);
// The last row serves the tiers that have none.
RepairTierConfig GetRepairTierConfigOrDefault(const NpcShopRepairEntry& shop, int shopStateTier);
DateTime CalculateTimeToNext(int rechargeableCount, const State::NpcRepairState& state, const RepairTierConfig& config);

// The player's worn-down items of a type. Resource, whose number is 0, stands for every type.
std::vector<TargetItem> FetchSuitableItemsFromSources(IPlayerItems& playerItems, Configuration::ItemType selectedType,
                                                      const Configuration::ItemRegistry& items);

} // namespace RepairUtils

} // namespace Orvane::Rules
