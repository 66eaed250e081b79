/*
 * Declares the controller that decides what a name change costs and carries it out, and the
 * analytics controller that listens for the result. They share no state: the first sends a
 * PlayerNameChangedEvent and the second handles it. Both receive their events through the methods
 * named in ORVANE_HANDLERS.
 */
#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "client/name_change/player_name_rules.h"
#include "configuration/core/currency_item.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "rules/shop/config/catalogue_registries.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/inventory/currency_state.h"
#include "state/player/player_state.h"

namespace Orvane::Client::NameChange {

// Gives the player a name: the first name and the first change of it for free, every later change for currency and
// through the backend.
class PlayerNameController final : public ObjectComponent {
public:
    bool IsSetInitially() const { return !playerState->Name.empty(); }
    // With an empty name the change is free; with a name and IsNameChanged false it is free as
    // well; with a name and IsNameChanged true it has to be paid.
    bool IsChangeFree() const { return !IsSetInitially() || !playerState->IsNameChanged; }

    // Expects a name that has passed Validate and a balance that covers the price, as
    // OnChangeNameRequest ensures; neither is checked again here.
    Task<> ChangeNameAsync(std::string newName);

private:
    void OnChangeNameRequest(const PlayerNameChangeRequest& request);
    void SetInitialName(const std::string& name);
    void SetNameFirstTime(const std::string& name);
    void ShowNotEnoughCurrencyPopup(const Configuration::CurrencyItem& price);
    void CloseNotification();
    bool HasPrice(const Configuration::CurrencyItem& price) const;

    Need<IStore> store;
    Need<Core::ITimeProvider> timeProvider;
    Need<State::PlayerState> playerState;
    Need<Rules::PlayerNameChangePriceRegistry> playerNameRegistry;
    Need<State::CurrencyState> currencyState;
    Need<Services::IGoodsPackPlayerServiceApi> goodsPackPlayerServiceApi;
    Need<Services::IMetaStoreTransactionOrchestrator> transactionOrchestrator;

    ORVANE_FIELDS(store, timeProvider, playerState, playerNameRegistry, currencyState, goodsPackPlayerServiceApi,
                  transactionOrchestrator)
    ORVANE_HANDLERS(OnChangeNameRequest)
};

// Reports the currency spent on names.
class PlayerNameAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnPlayerNameChanged(const PlayerNameChangedEvent& event);

    ORVANE_HANDLERS(OnPlayerNameChanged)
};

} // namespace Orvane::Client::NameChange
