#pragma once

#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/config/price_table_registries.h"
#include "rules/exchange/exchange_results.h"
#include "rules/items/player_items_transfers.h"
#include "state/npcs/npc_repairs_state.h"
#include "state/time/player_time_state.h"

// A repair costs currency, and energy from the shop's pool. The pool needs no timer: what is stored is the moment at
// which it will be full again.
namespace Orvane::Rules::ItemRepairOperations {

struct RepairCost {
    int Energy = 0;
    std::uint16_t Currency = 0;

    bool operator==(const RepairCost&) const = default;
};

// `timeNow` is without the player's offset. InvalidArguments when there is nothing to repair; a lack of energy, which
// is NoResources, comes before NoCurrency.
ExchangeStatus RepairItem(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store, Core::NpcShopId shopId,
                          int shopTier, State::SlotReference reference, const DateTime& timeNow,
                          const State::NpcRepairsState& repairs, const State::PlayerTimeState& playerTime,
                          const ItemsRepairRegistry& repairConfigs, const NpcShopRepairRegistry& shops,
                          const Configuration::ItemRegistry& items);

// Without checks or payment.
void RepairItem(IPlayerContainers& containers, State::SlotReference reference,
                const Configuration::ItemRegistry& items);

RepairCost CalculateRepairCost(const ItemsRepairEntry& repairConfig, const Configuration::ItemRegistry& items,
                               const State::Item& item);
// The last row of the item's type serves the tiers that have none. All zero for a type without rows.
RepairItemTierConfig GetRepairConfigOrLast(const ItemsRepairEntry& repairConfig,
                                           const Configuration::ItemEntry& definition);

// A shop has no energy at a tier that it has no row for.
int GetCurrentEnergy(const State::NpcRepairsState& repairs, Core::NpcShopId shopId, int shopTier,
                     const NpcShopRepairEntry& shopConfig, const DateTime& now);
// The units that are still recharging.
int GetRechargeableCount(const State::NpcRepairState& state, const DateTime& now, const RepairTierConfig& config);

// The time it takes to get this energy back.
float CalculateMinutesAfterRepair(Core::NpcShopId shopId, int shopTier, const NpcShopRepairRegistry& shops,
                                  int energyCost);
void SpendEnergy(IStore& store, const State::NpcRepairsState& repairs, Core::NpcShopId shopId, int shopTier,
                 const NpcShopRepairRegistry& shops, int energyCost, const DateTime& now);

} // namespace Orvane::Rules::ItemRepairOperations
