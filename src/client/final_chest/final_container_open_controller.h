/*
 * Declares the component that takes the three open requests and sees each of them through to the
 * rewards. The handlers are thin: each passes TryAccept and starts the coroutine of its kind, and
 * the coroutines share the helpers for handing over rewards, marking the chest and reporting
 * errors. Two members hold the state of the opening: container, which has the prices, and
 * isOpened, which lets one opening through at a time.
 */
#pragma once

#include "battle/client/final_chest/self_final_container.h"
#include "battle/core/world/ecs_world.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/locations/current_location_data.h"
#include "model/locations/final_container_energy_service.h"
#include "model/locations/final_container_events.h"
#include "model/locations/location_state_provider.h"
#include "platform/content/asset_reference.h"
#include "relay/network_client.h"
#include "rules/containers/player_items_interface.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/inventory/item_comparer.h"
#include "rules/locations/final_container_registries.h"
#include "rules/locations/location_registry.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "state/energy/energy_state.h"

namespace Orvane::Client::FinalChest {

// Opens the local player's final chest once, for keys, currency or an ad, and hands its rewards over: into the
// chest, which then shows on the box screen, or straight into storage.
class FinalContainerOpenController final : public ObjectComponent {
public:
    void Init() override;

private:
    void OnEnergyRequest(const Model::OpenFinalContainerForEnergyRequest& request);
    void OnCurrencyRequest(const Model::OpenFinalContainerForCurrencyRequest& request);
    void OnAdRequest(const Model::OpenFinalContainerForAdRequest& request);
    void OnDestroyed() override;

    // The coroutines use members after they resume from the service, so the component has to be
    // alive until they finish.
    Task<> OnOpenForEnergyRequestAsync(bool isPremium);
    Task<> OnOpenForCurrencyRequestAsync();
    Task<> OnOpenForAdRequestAsync();
    // True means that the caller now holds the one opening and has to start a coroutine that
    // either completes it or releases it.
    bool TryAccept();
    // The result is not const here or in SendRewardsToStorage, because its rewards are sorted in
    // place.
    void OpenContainer(Rules::OpenResult& result);
    void SendRewardsToStorage(Rules::OpenResult& result);
    // isStored says whether the service has already written the opened chest into the location's
    // record; items are used only when it has not.
    void InitFinalContainer(const State::SlotList& items, bool isStored);
    void RegisterSlots();
    void ConsumeFinalChest();
    void OnEnergyKeysSpend(bool isPremium, int keysCost);
    // Also takes a bare error code, as TryAccept passes, by conversion to an OpenResult.
    void ShowErrorMessage(const Rules::OpenResult& result);
    void ShowMessage(Core::UILocalizationId id);
    std::string Localize(Core::UILocalizationId id) const;
    bool IsFree() const;
    // Changes the keys through the store, like the other writes of state here, and does not touch
    // energyState directly.
    void AddKeys(int delta);

    Need<IStore> store;
    Need<Battle::EcsWorld> world;
    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<Model::LocationStateProvider> locationStateProvider;
    Need<Core::ITimeProvider> timeProvider;
    Need<Model::IFinalContainerEnergyService> finalContainerEnergyService;
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::ILocationContainerUpdateContexts> locationContainerUpdateContexts;
    Need<Rules::ILocationModifierFinalContainerOpenPriceProvider> priceProvider;
    Need<Model::PlayerInGameState> playerInGameState;
    Need<State::EnergyState> energyState;
    Need<Configuration::LocalizationState> localizationState;
    Need<Rules::EnergyKeysRegistry> energyKeysRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::FinalContainerGradeRegistry> finalContainerGradeRegistry;
    Need<Battle::SelfFinalContainer> selfFinalContainer;
    Need<Rules::IItemComparer> itemComparer;
    Need<Rules::LocationRegistry> locationRegistry;
    // Empty when the battle has no network client, so it has to be tested before use, unlike the
    // Need members above.
    Optional<Relay::NetworkClient> networkClient;

    // The texts are kept as ids and turned into strings when shown, so they follow the language in
    // use at that moment.
    Core::UILocalizationId storageLabel;
    Core::UILocalizationId notEnoughEnergyId;
    Core::UILocalizationId itemsSentToStorageMessageId;
    Core::UILocalizationId errorHeaderId;
    Core::UILocalizationId errorAlreadyOpenedId;
    Core::UILocalizationId errorUnknownUserId;
    Core::UILocalizationId errorNoRewardsId;
    Core::UILocalizationId errorCouldNotLoadOrSaveStateId;
    Core::UILocalizationId applyButtonId;
    // Stored with the storage element by its asset guid; the asset itself is not loaded here.
    AssetReference storageIcon;

    // Null until Init creates it.
    Ref<Model::OpenableFinalContainer> container;
    // True from the moment a request is accepted, not from the moment the chest is open. It stays
    // true after a success and goes back to false after a failure.
    bool isOpened = false;

    ORVANE_FIELDS(store, world, locationDataProvider, locationStateProvider, timeProvider, finalContainerEnergyService,
                  playerItems, locationContainerUpdateContexts, priceProvider, playerInGameState, energyState,
                  localizationState, energyKeysRegistry, localizationProvider, finalContainerGradeRegistry,
                  selfFinalContainer, itemComparer, locationRegistry, networkClient, storageLabel, notEnoughEnergyId,
                  itemsSentToStorageMessageId, errorHeaderId, errorAlreadyOpenedId, errorUnknownUserId,
                  errorNoRewardsId, errorCouldNotLoadOrSaveStateId, applyButtonId, storageIcon)
    ORVANE_HANDLERS(OnEnergyRequest, OnCurrencyRequest, OnAdRequest)
};

} // namespace Orvane::Client::FinalChest
