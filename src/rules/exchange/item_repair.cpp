/*
 * Prices a repair from an item's missing durability, and takes currency and shop energy for it.
 * The full RepairItem checks item, shop, energy and currency in that order, then pays, restores
 * the item through the short overload, and books the energy. Energy is never stored as a number:
 * GetCurrentEnergy derives it from the time left until FullChargeTime, and SpendEnergy moves that
 * time further out. Both must therefore be given the same clock.
 */
#include "rules/exchange/item_repair.h"

#include "core/store/store.h"
#include "platform/base/math/scalar.h"
#include "rules/exchange/exchange_steps.h"
#include "rules/items/item_durability_utils.h"
#include "state/containers/container_updates.h"

namespace Orvane::Rules::ItemRepairOperations {

using ExchangeSteps::FindRow;

namespace {

// Returned by value, because the default that stands in for a missing tier is a temporary.
RepairTierConfig GetTierConfig(const NpcShopRepairEntry& shop, int shopTier) {
    const RepairTierConfig* row = FindRow(shop.Tiers, &RepairTierConfig::Tier, shopTier);
    return row ? *row : RepairTierConfig();
}

} // namespace

ExchangeStatus RepairItem(IPlayerContainers& containers, IPlayerItemIndex& index, IStore& store, Core::NpcShopId shopId,
                          int shopTier, State::SlotReference reference, const DateTime& timeNow,
                          const State::NpcRepairsState& repairs, const State::PlayerTimeState& playerTime,
                          const ItemsRepairRegistry& repairConfigs, const NpcShopRepairRegistry& shops,
                          const Configuration::ItemRegistry& items) {
    const State::Slot item = TryGetItem(containers, reference);
    if (IsEmpty(item)) {
        return ExchangeStatus::NoItem;
    }
    const NpcShopRepairEntry* shop = shops.TryGet(shopId);
    if (!shop) {
        return ExchangeStatus::NoRecipe;
    }
    // Worked out before the repair, since a restored item would cost nothing. Zero energy means
    // full durability or a type without usable rows, and both are refused below.
    const RepairCost cost = CalculateRepairCost(repairConfigs.GetSingleton(), items, *item);
    if (cost.Energy < 1) {
        return ExchangeStatus::InvalidArguments;
    }
    // The player's offset is added once here, and the energy check and the booking both use this
    // moment.
    const DateTime now = timeNow.AddSeconds(playerTime.SecondsOffset);
    if (GetCurrentEnergy(repairs, shopId, shopTier, *shop, now) < cost.Energy) {
        return ExchangeStatus::NoResources;
    }
    const Configuration::CurrencyItem price{shop->MainCurrencyId, cost.Currency};
    if (!IsEnoughCurrency(index, price)) {
        return ExchangeStatus::NoCurrency;
    }

    SpendCurrency(store, price);
    RepairItem(containers, reference, items);
    SpendEnergy(store, repairs, shopId, shopTier, shops, cost.Energy, now);
    return ExchangeStatus::Success;
}

void RepairItem(IPlayerContainers& containers, State::SlotReference reference,
                const Configuration::ItemRegistry& items) {
    // An empty slot is passed over silently, without a dispatch.
    if (const State::Slot item = TryGetItem(containers, reference); !IsEmpty(item)) {
        const auto context = containers.GetContainer(reference.Container);
        // ChangeDurability is given the missing amount, not the target value.
        ChangeDurability(*context, reference.SlotId, CalculateMissingDurability(*item, items.Get(item->Id)));
        context->Dispatch();
    }
}

RepairCost CalculateRepairCost(const ItemsRepairEntry& repairConfig, const Configuration::ItemRegistry& items,
                               const State::Item& item) {
    if (IsEmpty(item)) {
        return {};
    }
    const Configuration::ItemEntry& definition = items.Get(item.Id);
    if (HasFullDurability(item, definition)) {
        return {};
    }
    const int missing = CalculateMissingSegments(item, definition);
    const RepairItemTierConfig row = GetRepairConfigOrLast(repairConfig, definition);
    const float levelFactor = repairConfig.CostIncreaseCoef * static_cast<float>(item.Rank) + 1;
    const double fullPrice = std::floor(levelFactor * static_cast<float>(row.CurrencyCost));
    // With a coefficient of 0.5 and Rank 2 the factor is 2, so a CurrencyCost of 50 makes a full
    // price of 100. Of a MaxDurability of 8, 3 missing segments cost 37.5, rounded up to 38, and 6
    // energy at an EnergyCount of 2. Rounding up keeps a small repair from being free once the
    // full price is at least 1.
    return {.Energy = missing * row.EnergyCount,
            .Currency = CeilToInt<std::uint16_t>(fullPrice / definition.MaxDurability * missing)};
}

RepairItemTierConfig GetRepairConfigOrLast(const ItemsRepairEntry& repairConfig,
                                           const Configuration::ItemEntry& definition) {
    const auto* type = FindRow(repairConfig.ItemTypes, &RepairItemTypesConfig::ItemType, definition.Type);
    if (!type || type->Tiers.empty()) {
        return {};
    }
    const auto* row = FindRow(type->Tiers, &RepairItemTierConfig::ItemTier, definition.Tier);
    // A row that is present but equal to the default counts as not configured, so it too gives way
    // to the last one. The check for empty tiers above is what makes back() valid.
    return row && *row != RepairItemTierConfig() ? *row : type->Tiers.back();
}

int GetCurrentEnergy(const State::NpcRepairsState& repairs, Core::NpcShopId shopId, int shopTier,
                     const NpcShopRepairEntry& shopConfig, const DateTime& now) {
    const RepairTierConfig row = GetTierConfig(shopConfig, shopTier);
    return row.MaxEnergy - GetRechargeableCount(repairs.RepairStates.GetOrDefault(shopId), now, row);
}

int GetRechargeableCount(const State::NpcRepairState& state, const DateTime& now, const RepairTierConfig& config) {
    // A cooldown of 0 or less means that energy returns at once; the test also keeps the division
    // below from meeting 0.
    if (now >= state.FullChargeTime || config.EnergyCooldownInMin <= 0) {
        return 0;
    }
    // A unit still under way counts as missing in full. With a cooldown of 10 minutes and 25 to
    // go, 2.5 becomes 3, so a pool of 5 has 2 left.
    return CeilToInt((state.FullChargeTime - now).TotalMinutes() / config.EnergyCooldownInMin);
}

float CalculateMinutesAfterRepair(Core::NpcShopId shopId, int shopTier, const NpcShopRepairRegistry& shops,
                                  int energyCost) {
    return static_cast<float>(energyCost) * GetTierConfig(shops.Get(shopId), shopTier).EnergyCooldownInMin;
}

void SpendEnergy(IStore& store, const State::NpcRepairsState& repairs, Core::NpcShopId shopId, int shopTier,
                 const NpcShopRepairRegistry& shops, int energyCost, const DateTime& now) {
    // Energy that is still recharging is queued behind, not forgotten: with 25 minutes to go,
    // spending 2 units at 10 minutes each makes it 45. For a pool that is already full, the stored
    // time lies in the past, and counting from there would give part of the recharge for free.
    const DateTime rechargeStart = std::max(now, repairs.RepairStates.GetOrDefault(shopId).FullChargeTime);
    const float minutes = CalculateMinutesAfterRepair(shopId, shopTier, shops, energyCost);
    store.Dispatch(
        State::RepairEnergyTimeChangedEvent{.Id = shopId, .FullChargeTime = rechargeStart.AddMinutes(minutes)});
}

} // namespace Orvane::Rules::ItemRepairOperations
