/*
 * Handles a name request from check to result. A request passes validation and, unless the change
 * is free, a balance check; ChangeNameAsync then takes one of three paths. An empty current name
 * is simply filled, the first change is dispatched locally with its time, and a later change goes
 * through a backend transaction. Both kinds of change end with a PlayerNameChangedEvent, from
 * which the analytics controller reports the paid ones.
 */
#include "client/name_change/player_name_controller.h"

#include "client/shop_purchase/shop_screen_utils.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_events.h"
#include "model/shop/shop_screen_states.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::NameChange {

namespace {

constexpr std::string_view ChangeNameSource = "ChangeName";

} // namespace

// A currency the player does not hold counts as 0. A balance equal to the price is enough: 100
// held against a price of 100 passes.
bool PlayerNameController::HasPrice(const Configuration::CurrencyItem& price) const {
    return currencyState->Currency.GetOrDefault(price.Id, 0) >= price.Count;
}

void PlayerNameController::OnChangeNameRequest(const PlayerNameChangeRequest& request) {
    if (PlayerNameChangeUtils::Validate(*playerState, request.Name) != NameChangeResults::Valid) {
        return;
    }
    const Configuration::CurrencyItem& price = playerNameRegistry->GetSingleton().ChangeNamePrice;
    // The free case is tested first, so a player without currency can still use a free change and
    // sees no popup.
    if (!IsChangeFree() && !HasPrice(price)) {
        ShowNotEnoughCurrencyPopup(price);
        return;
    }
    ChangeNameAsync(request.Name);
}

// The name is taken by value because the coroutine can outlive the request that it came from.
Task<> PlayerNameController::ChangeNameAsync(std::string newName) {
    if (!IsSetInitially()) {
        SetInitialName(newName);
        co_return;
    }
    if (!playerState->IsNameChanged) {
        SetNameFirstTime(newName);
        co_return;
    }
    // While another loading scope is active the request is dropped, so a second confirm does not
    // start a second paid transaction. The scope made below lasts until the coroutine ends, across
    // the wait for the backend.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    const UI::LoadingNotificationScope loading(store);
    const Rules::GoodsPackUnpackStatus status =
        co_await transactionOrchestrator->ProcessTransactionAsync<Rules::GoodsPackUnpackStatus>(
            {this, [this, newName] { return goodsPackPlayerServiceApi->ChangeNameAsync(newName); }},
            [](const Rules::GoodsPackUnpackStatus& result) { return result == Rules::GoodsPackUnpackStatus::Success; },
            Services::StateTypes<State::CurrencyState, State::PlayerState>());
    // After a failure no event is sent and the notification stays open.
    if (status != Rules::GoodsPackUnpackStatus::Success) {
        co_return;
    }
    const auto cost = static_cast<int>(playerNameRegistry->GetSingleton().ChangeNamePrice.Count);
    Send(PlayerNameChangedEvent::WithValue(cost, newName));
    CloseNotification();
}

// Sends no change event and records no change time; only SetNameFirstTime does that.
void PlayerNameController::SetInitialName(const std::string& name) {
    store->Dispatch(State::NameChangedEvent{.Name = name});
}

void PlayerNameController::SetNameFirstTime(const std::string& name) {
    store->Dispatch(State::NameChangedEvent{.Name = name});
    store->Dispatch(State::NameChangeTimeChangedEvent{.ChangeTime = timeProvider->Current()});
    Send(PlayerNameChangedEvent::WithValue(0, name));
    CloseNotification();
}

void PlayerNameController::ShowNotEnoughCurrencyPopup(const Configuration::CurrencyItem& price) {
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), price, std::string(ChangeNameSource));
}

void PlayerNameController::CloseNotification() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
}

void PlayerNameAnalyticsController::OnPlayerNameChanged(const PlayerNameChangedEvent& event) {
    // A free change carries a cost of 0 and is no spending.
    if (event.CurrencyCost <= 0) {
        return;
    }
    SendEvent("orvane_hard_currency_spend", "change_nickname", [&event](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom("currency_value", event.CurrencyCost);
    });
}

} // namespace Orvane::Client::NameChange
