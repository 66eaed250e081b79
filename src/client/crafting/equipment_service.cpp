/*
 * Runs batches of crafts at stations, from paying for them to handing out the results, along with
 * repairs and speed-ups. The methods read the stations from equipmentsState and change them by
 * dispatching events to the store. A batch is stored as a start, an end and two counts, and its
 * progress is worked out from the clock whenever it is needed. A speed-up paid in currency passes
 * a funds check and perhaps a confirmation before it becomes a transaction.
 */
#include "client/crafting/equipment_service.h"

#include "client/analytics/analytics_sinks.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/group_component.h"
#include "core/store/store.h"
#include "model/crafting/equipment_craft_events.h"
#include "model/popups/popup_state.h"
#include "model/quests/items_collected_event.h"
#include "platform/base/collections/list.h"
#include "rules/crafting/fuse_utils.h"
#include "rules/items/player_items_transfers.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Crafting {

using Configuration::CurrencyItem;
using Rules::EquipmentItemRegistryUtils::GetCraftTimeMultiplier;
using Rules::EquipmentItemRegistryUtils::GetEquipmentId;
using Rules::EquipmentItemRegistryUtils::TryGetRecipeConfig;

EquipmentService::EquipmentService(EquipmentServiceSettings settings) : settings(std::move(settings)) {}

const State::EquipmentState* EquipmentService::FindStation(int containerId) const {
    // Null when the container has no station, which the callers take as a reason to do nothing.
    return equipmentsState->Equipments.Find(containerId);
}

bool EquipmentService::IsFreeOrAffordable(Core::RecipeId recipeId, std::uint32_t iterations) {
    return Rules::FuseUtils::IsFreeOrEnoughItems(*playerItems, recipeId, *recipeRegistry, iterations);
}

bool EquipmentService::CanRepair(Core::RecipeId recipeId) {
    return IsFreeOrAffordable(recipeId, 1);
}

bool EquipmentService::Validate(Core::RecipeId recipeId, std::uint32_t iterations) {
    return !IsFreeOrAffordable(recipeId, iterations);
}

void EquipmentService::RepairEquipments(std::span<const int> containerIds, Core::RecipeId recipeId) {
    if (!IsFreeOrAffordable(recipeId, 1)) {
        return;
    }
    if (!playerItems->IsFree(recipeId)) {
        // The recipe is paid once for the whole call, however many containers are listed: three
        // ids cost the same as one.
        Rules::SpendItems(*playerItems, recipeRegistry->Get(recipeId).RequirementItems, 1);
    }
    // The repairs are gathered first so that they reach the store in a single dispatch.
    StoreEvents repaired;
    for (const int id : containerIds) {
        repaired.push_back(State::EquipmentRepairedEvent{.ContainerId = id});
    }
    store->Dispatch(std::move(repaired));
}

void EquipmentService::StartCraft(int containerId, Core::RecipeId recipeId, std::uint32_t iterations) {
    const Rules::RecipeEntry& recipe = recipeRegistry->Get(recipeId);
    const bool isFree = playerItems->IsFree(recipeId);
    // A batch of 0 crafts would last 0 seconds and still occupy the station, so it is refused.
    if (iterations == 0 || !IsFreeOrAffordable(recipeId, iterations)) {
        return;
    }
    const State::EquipmentState* station = FindStation(containerId);
    // A station holds one batch at a time. A finished batch also blocks a new one for as long as
    // the state still carries it.
    if (!station || station->EquipmentCraft) {
        return;
    }
    const Rules::EquipmentItemEntry& config = equipmentItemRegistry->Get(GetEquipmentId(*station));
    const auto tierRecipe = TryGetRecipeConfig(config, recipeId);
    // The recipe must be listed for this station and unlocked by its tier: one of tier 2 is
    // refused at a station of tier 1.
    if (!tierRecipe || station->Tier < tierRecipe->Tier) {
        return;
    }
    const float multiplier = GetCraftTimeMultiplier(config, recipeId, station->Tier);
    // Spending comes after all the checks, so a refused start costs nothing.
    if (!isFree) {
        Rules::SpendItems(*playerItems, recipe.RequirementItems, iterations);
    }
    // In float, and with its fraction: a batch sped up to 0.5 of 3 s lasts 1.5 s.
    const float seconds =
        multiplier * static_cast<float>(tierRecipe->Config.CraftTime) * static_cast<float>(iterations);
    // Both ends of the batch use this one reading, so its length is exactly the computed seconds.
    const DateTime now = timeProvider->Current();
    store->Dispatch(State::EquipmentCraftChangedEvent{
        .ContainerId = containerId,
        .CraftState = State::EquipmentCraftState{.RecipeId = recipeId.Value,
                                                 .StartTime = now,
                                                 .EndTime = now.AddSeconds(static_cast<double>(seconds)),
                                                 .TotalCrafts = static_cast<int>(iterations),
                                                 .CollectedCrafts = 0}});
}

void EquipmentService::CollectCraftResult(int containerId, State::ItemList& collectedItems,
                                          std::optional<State::Item>& notCollectedItem) {
    // Clearing both outputs first keeps an early return from passing off what the caller left in
    // them as a result.
    collectedItems.clear();
    notCollectedItem.reset();
    const State::EquipmentState* station = FindStation(containerId);
    if (!station || !station->EquipmentCraft) {
        return;
    }
    const State::EquipmentCraftProgress progress =
        State::EquipmentCraftUtils::CalculateCraftData(station->EquipmentCraft, timeProvider->Current());
    const int ready = progress.NotCollected;
    // With nothing ready both outputs stay empty, which tells this case apart from a lack of
    // space.
    if (ready < 1) {
        return;
    }
    const Core::RecipeId recipeId(progress.RecipeId);
    // Only the first result item of the recipe is handed out.
    const State::Item result = FirstOf(recipeRegistry->Get(recipeId).ResultItems);
    const std::uint32_t perCraft = result.Count;

    // Whole crafts only, as many as fit. Counts stay in 32 bits: a batch may hold more than 65,535 items.
    for (int collected = ready; collected >= 1; --collected) {
        // With 5 items a craft, 3 crafts ready and room for just 10 items, the stack of 15 is
        // refused, the stack of 10 fits and collected is 2.
        const State::Item stack = State::Copy(result, perCraft * static_cast<std::uint32_t>(collected));
        State::ItemList items = itemCreationService->CreateItems(stack);
        // Space is checked for all the created items together before one of them is moved, so a
        // count that does not fit leaves the inventory as it was.
        if (!Rules::IsEnoughSpace(*playerItems, items)) {
            continue;
        }
        for (State::Item& item : items) {
            // Recorded before routing, so the list shows the item as created even if routing
            // changes it.
            collectedItems.push_back(item);
            Rules::RouteToInventory(*playerItems, item);
        }
        targetGroup->Send(Model::ItemsCollectedEvent{.Items = collectedItems});
        targetGroup->Send(
            Model::EquipmentItemCraftedEvent{.ContainerId = containerId, .Item = stack, .RecipeId = recipeId});
        // In the example above, 5 * (3 - 2) leaves 5 items uncollected. When every ready craft
        // fits, this is 0 and notCollectedItem stays empty.
        if (const std::uint32_t left = perCraft * static_cast<std::uint32_t>(ready - collected); left >= 1) {
            notCollectedItem = State::Copy(result, left);
        }
        // The delta counts crafts, not items: 2 in the example, not 10.
        store->Dispatch(
            State::EquipmentCraftCollectedCountChangedEvent{.ContainerId = containerId, .Delta = collected});
        return;
    }
    // Reached when not even one craft fits. The whole ready amount is reported, and no event is
    // sent or dispatched.
    notCollectedItem = State::Copy(result, perCraft * static_cast<std::uint32_t>(ready));
}

void EquipmentService::SpeedUpCrafting(int containerId, Core::RecipeId recipeId) {
    const State::EquipmentState* station = FindStation(containerId);
    if (!station) {
        return;
    }
    const DateTime now = timeProvider->Current();
    const State::EquipmentCraftProgress progress =
        State::EquipmentCraftUtils::CalculateCraftData(station->EquipmentCraft, now);
    // The recipe has to match as well, so a request for one recipe does not cut short a batch of
    // another.
    if (!progress.IsCraftActive || progress.RecipeId != recipeId.Value) {
        return;
    }
    // This only moves the end of the batch to the present. The items still have to be fetched
    // through CollectCraftResult.
    store->Dispatch(State::EquipmentCraftEndTimeChangedEvent{.ContainerId = containerId, .EndTime = now});
}

CurrencyItem EquipmentService::GetSpeedUpCost(int containerId, Core::RecipeId recipeId) const {
    const State::EquipmentState* station = FindStation(containerId);
    if (!station) {
        return {};
    }
    const auto tierRecipe = TryGetRecipeConfig(equipmentItemRegistry->Get(GetEquipmentId(*station)), recipeId);
    if (!tierRecipe) {
        return {};
    }
    const State::EquipmentCraftProgress progress =
        State::EquipmentCraftUtils::CalculateCraftData(station->EquipmentCraft, timeProvider->Current());
    const CurrencyItem& each = tierRecipe->Config.SpeedUpCost;
    // Crafts that are already finished are not charged: at 10 each, with 3 still in progress, the
    // cost is 30.
    return {each.Id, each.Count * static_cast<std::uint32_t>(progress.InProgressCount)};
}

bool EquipmentService::IsConfirmationRequired() const {
    // SkipTime is set when the player turns the question off, so it stays away until the day
    // changes.
    return timeProvider->IsDayChangedSinceTime(currencySpendSettings->SkipTime);
}

void EquipmentService::SpeedUpByCurrency(int containerId, Core::RecipeId recipeId) {
    // A free recipe needs neither currency nor the backend, so the end time is changed locally.
    if (playerItems->IsFree(recipeId)) {
        SpeedUpCrafting(containerId, recipeId);
        return;
    }
    const State::EquipmentState* station = FindStation(containerId);
    // Rules out the cases in which GetSpeedUpCost returns an empty price, which could otherwise
    // pass for a cost of nothing.
    if (!station || !TryGetRecipeConfig(equipmentItemRegistry->Get(GetEquipmentId(*station)), recipeId)) {
        return;
    }
    const CurrencyItem cost = GetSpeedUpCost(containerId, recipeId);
    // Checked before the confirmation, so the player is not asked to approve a price that they
    // cannot pay.
    if (!Rules::IsEnoughCurrency(*currencyState, cost)) {
        ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, *targetGroup, cost, "EquipmentCraft");
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Default,
                        .Message = localizationProvider->GetLocalizedString(settings.NotEnoughMoneyMessageId)}});
        return;
    }
    if (!IsConfirmationRequired()) {
        SpendCurrencyAndSpeedUpAsync(containerId, recipeId, cost);
        return;
    }
    Model::YesNoNotificationParameters custom;
    custom.CurrencyItem = cost;
    // The ids and the cost are captured by value, because the click comes after this method has
    // returned.
    custom.OnApplyWithToggleValueClick = {
        this, [this, containerId, recipeId, cost](bool isToggleOn) {
            // The toggle affects later speed-ups; this one goes ahead either way.
            if (isToggleOn) {
                store->Dispatch(
                    Model::EquipmentCraftCurrencySpendConfirmationDisabledChanged{.SkipTime = timeProvider->Current()});
            }
            SpendCurrencyAndSpeedUpAsync(containerId, recipeId, cost);
        }};
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters =
            settings.ConfirmSpendCurrencyNotification.GetParameters(*localizationProvider, std::move(custom))});
}

Task<> EquipmentService::SpendCurrencyAndSpeedUpAsync(int containerId, Core::RecipeId recipeId, CurrencyItem cost) {
    // A request made while a loading notification is active is dropped, so a second click during
    // the transaction does not send another.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    UI::LoadingNotificationScope loading(store);
    // The lambda captures this Ref, so it holds the service itself and does not read the member
    // when it runs.
    const Ref<Services::IGoodsPackEquipmentServiceApi> api = equipmentServiceApi;
    const Rules::GoodsPackUnpackStatus status =
        co_await transactionOrchestrator->ProcessTransactionAsync<Rules::GoodsPackUnpackStatus>(
            {this, [api, containerId, recipeId] { return api->SpeedUpCraftAsync(containerId, recipeId); }},
            [](const Rules::GoodsPackUnpackStatus& answer) { return answer == Rules::GoodsPackUnpackStatus::Success; },
            Services::StateTypes<State::EquipmentsState, State::CurrencyState>());
    // On another status nothing is reported to analytics, and this method leaves the station as it
    // is.
    if (status == Rules::GoodsPackUnpackStatus::Success) {
        targetGroup->Send(Analytics::EquipmentCraftSpeedUpEvent{.Cost = cost.Count, .Recipe = recipeId});
    }
    loading.Dispose();
}

} // namespace Orvane::Client::Crafting
