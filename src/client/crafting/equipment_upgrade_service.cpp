/*
 * Raises a station by one tier, for the items of a recipe or for currency. Both ways look up the
 * next tier, send the start events and end with EquipmentUpgraded. In between, the item way
 * changes the tier and spends the items on the client, while the currency way leaves the change to
 * a backend transaction unless the recipe is free.
 */
#include "client/crafting/equipment_upgrade_service.h"

#include "core/container/group_component.h"
#include "core/store/store.h"
#include "model/crafting/equipment_upgrade_events.h"
#include "model/crafting/player_craft_events.h"
#include "rules/items/player_items_transfers.h"
#include "state/inventory/currency_state.h"

namespace Orvane::Client::Crafting {

using Rules::GoodsPackUnpackStatus;
using Rules::EquipmentItemRegistryUtils::GetEquipmentId;

bool EquipmentUpgradeService::TryGetNextTierConfig(int containerId, const Rules::EquipmentTierConfig*& config) const {
    // Cleared first, so the caller gets null on each failure.
    config = nullptr;
    const State::EquipmentState* station = equipmentsState->Equipments.Find(containerId);
    const Rules::EquipmentItemEntry* entry =
        station ? equipmentItemRegistry->TryGet(GetEquipmentId(*station)) : nullptr;
    if (!entry) {
        return false;
    }
    const std::size_t next = std::size_t{station->Tier} + 1;
    // The configs are indexed by tier. With 3 of them, a station at tier 1 moves on to index 2,
    // while one at tier 2 would need index 3 and is at its end.
    if (next >= entry->TierConfigs.size()) {
        return false;
    }
    // Points into the registry's entry, not at a copy.
    config = &entry->TierConfigs[next];
    return true;
}

bool EquipmentUpgradeService::TryGetNextTierConfig(int containerId, std::uint8_t& nextTier,
                                                   const Rules::EquipmentTierConfig*& config) const {
    nextTier = 0;
    const State::EquipmentState* station = equipmentsState->Equipments.Find(containerId);
    if (!station || !TryGetNextTierConfig(containerId, config)) {
        config = nullptr;
        return false;
    }
    nextTier = static_cast<std::uint8_t>(station->Tier + 1);
    return true;
}

bool EquipmentUpgradeService::IsFullyUpgraded(int containerId) const {
    const Rules::EquipmentTierConfig* config = nullptr;
    // Also true for a container without a station or without a registry entry, as the lookup fails
    // for those as well.
    return !TryGetNextTierConfig(containerId, config);
}

void EquipmentUpgradeService::StartUpgrade(int containerId) {
    targetGroup->Send(Model::StartEquipmentUpgrade::WithValue(containerId));
    targetGroup->Send(Model::PlayerItemStartCraftEvent::Instance());
}

Task<bool> EquipmentUpgradeService::UpgradeEquipmentAsync(int containerId) {
    std::uint8_t nextTier = 0;
    const Rules::EquipmentTierConfig* config = nullptr;
    if (!TryGetNextTierConfig(containerId, nextTier, config)) {
        co_return false;
    }
    // Copied out ahead of the dispatch, so config is not read after the state has changed.
    const Core::RecipeId recipeId = config->UpgradeRecipeId;
    StartUpgrade(containerId);
    store->Dispatch(State::EquipmentTierChangedEvent{.ContainerId = containerId, .Tier = nextTier});
    if (!playerItems->IsFree(recipeId)) {
        Rules::SpendItems(*playerItems, recipeRegistry->Get(recipeId).RequirementItems, 1);
    }
    // The last two values tell listeners that no currency was used; the premium way sends true and
    // the price.
    targetGroup->Send(Model::EquipmentUpgraded::WithValues(containerId, nextTier, false, 0));
    co_return true;
}

Task<bool> EquipmentUpgradeService::UpgradeEquipmentPremiumAsync(int containerId) {
    std::uint8_t nextTier = 0;
    const Rules::EquipmentTierConfig* config = nullptr;
    if (!TryGetNextTierConfig(containerId, nextTier, config)) {
        co_return false;
    }
    // Read before the await, so the config pointer is not needed once the coroutine resumes.
    const std::uint32_t price = config->UpgradeCurrencyPrice.Count;
    StartUpgrade(containerId);
    // A free recipe takes no currency, so the tier is set directly in the store without a
    // transaction.
    if (playerItems->IsFree(config->UpgradeRecipeId)) {
        store->Dispatch(State::EquipmentTierChangedEvent{.ContainerId = containerId, .Tier = nextTier});
    } else {
        const Ref<Services::IGoodsPackEquipmentServiceApi> api = equipmentServiceApi;
        const GoodsPackUnpackStatus status =
            co_await transactionOrchestrator->ProcessTransactionAsync<GoodsPackUnpackStatus>(
                {this, [api, containerId] { return api->UpgradeEquipmentAsync(containerId); }},
                [](const GoodsPackUnpackStatus& answer) { return answer == GoodsPackUnpackStatus::Success; },
                Services::StateTypes<State::EquipmentsState, State::CurrencyState>());
        // The start events have already gone out by now. A refused upgrade ends with false and
        // sends no EquipmentUpgraded.
        if (status != GoodsPackUnpackStatus::Success) {
            co_return false;
        }
    }
    targetGroup->Send(Model::EquipmentUpgraded::WithValues(containerId, nextTier, true, price));
    co_return true;
}

} // namespace Orvane::Client::Crafting
