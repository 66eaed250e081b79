#pragma once

#include "configuration/core/core_registries.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "model/rewards/reward_events.h"
#include "model/screens/screen_state.h"
#include "model/screens/ui_state_queue_state.h"
#include "platform/scene/routine.h"
#include "rules/client_core/reward_registries.h"
#include "rules/locations/location_registry.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/player/player_location_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::EnterRewards {

// Offers the daily enter reward as soon as one is ready, and collects it when the player asks: through the backend in
// a meta-store transaction, then into the items-received popup.
class EnterRewardsController final : public ObjectComponent {
public:
    // The tutorial that must have been seen before the window is offered on the map.
    static constexpr std::string_view GlobalMapTutorial = "unlock_location";

    void Init() override;

    // Waits while a collection is on its way; a second request meanwhile only closes the window.
    Task<> CollectRewardRequestAsync();

private:
    void OnStateChanged(const StateChanged<State::EnterRewardsState>& change);
    void CollectRewardRequest(const Model::EnterRewardCollectRequest& request);
    void TryShowNotification(const Rules::EnterRewardsEntry& entry);
    void AskShowNotification();
    Routine RepeatAfterDelay(float seconds);
    bool IsTutorialCompleted() const;
    bool IsSuitableLocation() const;
    std::optional<int> CollectibleRewardIndex(const Rules::EnterRewardsEntry& entry) const;
    void CloseNotification();

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<Configuration::TimeRegistry> timeRegistry;
    Need<Model::IClientGoodsPackService> clientGoodsPackService;
    Need<State::EnterRewardsState> enterRewardsState;
    Need<Model::ScreenState> screenState;
    Need<State::PlayerLocationState> playerLocationState;
    Need<State::TutorialState> tutorialState;
    Need<Rules::EnterRewardsRegistry> enterRewardsRegistry;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Services::IGoodsPackEnterRewardsServiceApi> serviceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Optional<Model::UIStateQueueState> uiStateQueueState;

    Core::UILocalizationId addedToStorageMessageId;
    Core::UILocalizationId addedToInventoryMessageId;

    ORVANE_FIELDS(store, timeProvider, timeRegistry, clientGoodsPackService, enterRewardsState, screenState,
                  playerLocationState, tutorialState, enterRewardsRegistry, locationRegistry, localizationProvider,
                  serviceApi, transactionOrchestrator, uiStateQueueState, addedToStorageMessageId,
                  addedToInventoryMessageId)
    ORVANE_HANDLERS(OnStateChanged, CollectRewardRequest)
};

} // namespace Orvane::Client::EnterRewards
