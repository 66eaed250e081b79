/*
 * Joins the stations' stored state, the player's items and the backend behind one interface for
 * crafting. A call checks its conditions against the injected state, then dispatches to the store
 * or, for a paid speed-up, goes through the transaction orchestrator. No batch is kept in a
 * member, so each call starts from equipmentsState and the clock. The settings come through the
 * constructor, which is why they are absent from the field list.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/declarations.h"
#include "core/container/injected.h"
#include "core/declarations.h"
#include "core/time/time_provider_interface.h"
#include "model/crafting/craft_settings_states.h"
#include "model/crafting/equipment_service.h"
#include "model/dialogs/yes_no_notification.h"
#include "platform/base/async/task.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/items/item_creation_service.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"

namespace Orvane::Client::Crafting {

// The texts that the service shows, from the start scene.
struct EquipmentServiceSettings {
    // Shown when the player's currency does not cover a speed-up.
    Core::UILocalizationId NotEnoughMoneyMessageId;
    // The question asked before currency is spent, unless the player has turned it off for the
    // day.
    Model::YesNoNotificationLocalizationParameters ConfirmSpendCurrencyNotification;
};

// Crafts, repairs and speed-ups at the stations. The client changes the stations' stored state itself, except for a
// speed-up paid in currency, which the backend carries out. Crafted items are announced to the target group.
class EquipmentService final : public Model::IEquipmentService {
public:
    explicit EquipmentService(EquipmentServiceSettings settings);

    // Does nothing when the recipe is neither free nor affordable, and the caller is not told;
    // CanRepair gives the answer beforehand.
    void RepairEquipments(std::span<const int> containerIds, Core::RecipeId recipeId) override;
    // Refuses silently too, for example when the station is busy or its tier is too low.
    void StartCraft(int containerId, Core::RecipeId recipeId, std::uint32_t iterations) override;
    // Both outputs are overwritten. If only notCollectedItem is set, not even one craft fitted; if
    // both are filled, a part did.
    void CollectCraftResult(int containerId, State::ItemList& collectedItems,
                            std::optional<State::Item>& notCollectedItem) override;
    bool CanRepair(Core::RecipeId recipeId) override;
    // Its sense is the reverse of CanRepair: true means that the recipe is not free and the items
    // fall short.
    bool Validate(Core::RecipeId recipeId, std::uint32_t iterations) override;
    // Takes no payment, and acts only on a running batch of this recipe.
    void SpeedUpCrafting(int containerId, Core::RecipeId recipeId) override;
    void SpeedUpByCurrency(int containerId, Core::RecipeId recipeId) override;

    // The speed-up of one batch: what each unfinished craft costs.
    Configuration::CurrencyItem GetSpeedUpCost(int containerId, Core::RecipeId recipeId) const;

private:
    bool IsFreeOrAffordable(Core::RecipeId recipeId, std::uint32_t iterations);
    bool IsConfirmationRequired() const;
    // The cost is used for analytics only; the backend call is given just the station and the
    // recipe.
    Task<> SpendCurrencyAndSpeedUpAsync(int containerId, Core::RecipeId recipeId, Configuration::CurrencyItem cost);
    const State::EquipmentState* FindStation(int containerId) const;

    EquipmentServiceSettings settings;
    Need<IStore> store;
    Need<State::CurrencyState> currencyState;
    Need<Rules::IItemCreationService> itemCreationService;
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::RecipeRegistry> recipeRegistry;
    Need<State::EquipmentsState> equipmentsState;
    // Holds the time from which the spending question is skipped.
    Need<Model::EquipmentCraftCurrencySpendSettingsState> currencySpendSettings;
    Need<Rules::EquipmentItemRegistry> equipmentItemRegistry;
    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Services::IGoodsPackEquipmentServiceApi> equipmentServiceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<GroupComponent> targetGroup;

    ORVANE_FIELDS(store, currencyState, itemCreationService, playerItems, recipeRegistry, equipmentsState,
                  currencySpendSettings, equipmentItemRegistry, timeProvider, localizationProvider, equipmentServiceApi,
                  transactionOrchestrator, targetGroup)
};

} // namespace Orvane::Client::Crafting
