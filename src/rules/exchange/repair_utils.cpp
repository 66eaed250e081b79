/*
 * Gathers what a repair screen needs: the energy left at a shop with the time of its next
 * recovery, and the items that can be repaired. Energy is not read as a stored number. It is the
 * maximum of the tier's row less the points that are still recharging at the given time.
 */
#include "rules/exchange/repair_utils.h"

#include "rules/exchange/exchange_steps.h"
#include "rules/exchange/item_repair.h"
#include "rules/items/item_durability_utils.h"

namespace Orvane::Rules::RepairUtils {

RepairEnergyData GetRepairEnergyData(const State::NpcRepairsState& repairs, const NpcShopRepairRegistry& shops,
                                     Core::NpcShopId shopId, int shopTier, const DateTime& now) {
    const NpcShopRepairEntry* shop = shops.TryGet(shopId);
    if (!shop || shopTier < 1) {
        return {};
    }
    const RepairTierConfig row = GetRepairTierConfigOrDefault(*shop, shopTier);
    // A shop with no stored state gets a default one, so it needs no entry before its first
    // repair.
    const State::NpcRepairState state = repairs.RepairStates.GetOrDefault(shopId);
    const int recharging = ItemRepairOperations::GetRechargeableCount(state, now, row);
    return {.CurrentEnergy = row.MaxEnergy - recharging,
            .MaxEnergy = row.MaxEnergy,
            .RecoveryTimeToNext = recharging > 0 ? CalculateTimeToNext(recharging, state, row) : DateTime()};
}

RepairTierConfig GetRepairTierConfigOrDefault(const NpcShopRepairEntry& shop, int shopStateTier) {
    if (shopStateTier < 1 || shop.Tiers.empty()) {
        return {};
    }
    // A gap between rows also falls through to the last one: with rows for tiers 1, 2 and 5, tier
    // 3 gets the row of tier 5.
    const RepairTierConfig* row = ExchangeSteps::FindRow(shop.Tiers, &RepairTierConfig::Tier, shopStateTier);
    return row ? *row : shop.Tiers.back();
}

DateTime CalculateTimeToNext(int rechargeableCount, const State::NpcRepairState& state,
                             const RepairTierConfig& config) {
    // Points return one per cooldown and the last one at FullChargeTime, so the next is due one
    // cooldown earlier for each point after it. With 3 recharging, 30 minutes each and a full
    // charge at 12:00, it is due at 11:00. A count of 0 gives FullChargeTime itself.
    const int afterTheNext = std::max(rechargeableCount - 1, 0);
    return state.FullChargeTime.AddMinutes(-static_cast<float>(afterTheNext) * config.EnergyCooldownInMin);
}

std::vector<TargetItem> FetchSuitableItemsFromSources(IPlayerItems& playerItems, Configuration::ItemType selectedType,
                                                      const Configuration::ItemRegistry& items) {
    std::vector<TargetItem> found;
    for (const auto& [id, held] : playerItems.GetAllItems()) {
        const Configuration::ItemEntry& definition = items.Get(id);
        // The type belongs to the definition, so one test settles all slots that hold this id.
        if (selectedType != Configuration::ItemType() && selectedType != definition.Type) {
            continue;
        }
        for (const State::SlotReference reference : held.References) {
            if (const State::Slot item = TryGetItem(playerItems, reference);
                item && !HasFullDurability(*item, definition)) {
                found.push_back(TargetItem::Slot(*item, reference));
            }
        }
    }
    return found;
}

} // namespace Orvane::Rules::RepairUtils
