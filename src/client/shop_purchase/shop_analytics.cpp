/*
 * Turns shop events and the purchase service's signals into analytics events. Init reads the
 * revenue setting, fills in the class level and subscribes to the service; the handlers then pass
 * their parameters to Send, which they all go through. Send refreshes gameInGroup before the event
 * is built, and the builders that report it read it from that field.
 */
#include "client/shop_purchase/shop_analytics.h"

#include "client/match_flow/game_in_group_analytics_provider.h"
#include "platform/base/types/scalars.h"
#include "rules/classes/class_utils.h"

namespace Orvane::Client {

using Rules::NotificationType;

// The level is filled in here because OnLevel runs only on a change of the class state, and a
// purchase may come before the first one.
void ShopAnalyticsController::Init() {
    revenueAnalyticsEnabled = analyticSettingsRegistry->GetSingleton().RevenueAnalytics;
    if (purchaseAnalyticsParameters) {
        const Ref<State::PlayerClassState> classes = Store->Get<State::PlayerClassState>();
        purchaseAnalyticsParameters->Level = Rules::ClassUtils::GetClassLevel(*classes, classes->CurrentClassId);
    }
    // The subscribed flag makes this direct call harmless if OnEnabled also runs on its own,
    // before or after.
    OnEnabled();
}

void ShopAnalyticsController::OnEnabled() {
    // Without this check a second call would subscribe the handlers again and report a purchase
    // twice.
    if (!shopPurchaseService || subscribed) {
        return;
    }
    subscribed = true;
    shopPurchaseService->OnPurchaseStarted.Subscribe(this, &ShopAnalyticsController::OnShopPurchaseStarted);
    shopPurchaseService->OnPurchaseFailed.Subscribe(this, &ShopAnalyticsController::OnShopPurchaseFailed);
    shopPurchaseService->OnPurchaseCompleted.Subscribe(this, &ShopAnalyticsController::OnShopPurchaseCompleted);
}

// Mirrors OnEnabled: a signal added there has to be removed here too. Clearing the flag lets a
// later OnEnabled subscribe again.
void ShopAnalyticsController::OnDisabled() {
    if (!shopPurchaseService || !subscribed) {
        return;
    }
    subscribed = false;
    shopPurchaseService->OnPurchaseStarted.Unsubscribe(this, &ShopAnalyticsController::OnShopPurchaseStarted);
    shopPurchaseService->OnPurchaseFailed.Unsubscribe(this, &ShopAnalyticsController::OnShopPurchaseFailed);
    shopPurchaseService->OnPurchaseCompleted.Unsubscribe(this, &ShopAnalyticsController::OnShopPurchaseCompleted);
}

// Reports 0 when there is no provider.
int ShopAnalyticsController::GameInGroup() const {
    return gameInGroupAnalyticsProvider ? gameInGroupAnalyticsProvider->GameInGroupValue() : 0;
}

void ShopAnalyticsController::Send(std::string_view eventId, const Enrich& enrich) {
    // Has to precede SendEvent, since builders read the field and would otherwise report the value
    // of the previous event.
    gameInGroup = GameInGroup();
    SendEvent(EventGroup, eventId, enrich);
}

// Handlers see the event before the store applies it, so the screen or window is the one the shop was opened from.
void ShopAnalyticsController::OnShopOpened(const Model::ActiveScreenChangedEvent& opened) {
    if (opened.ActiveScreen != Rules::ScreenType::Shop) {
        return;
    }
    std::string source;
    // An open notification wins over the screen beneath it, being the nearer place the player came
    // from. With neither state present the source stays empty.
    if (notificationState && notificationState->ActiveNotification != NotificationType::None) {
        source = EnumToString(notificationState->ActiveNotification);
    } else if (screenState) {
        source = EnumToString(screenState->ActiveScreen);
    }
    Send("shop_full_opened", [&](Analytics::AnalyticsEventBuilder& event) { event.SetCustom("source", source); });
}

void ShopAnalyticsController::OnShopOfferOpened(const Model::ShopNotificationSelectedPackChangedEvent& opened) {
    Send("shop_offer_opened", [&](Analytics::AnalyticsEventBuilder& event) {
        event.SetGameInGroup(gameInGroup);
        event.SetCustom("shop_offer_id", static_cast<std::int64_t>(opened.SelectedId.Value));
        event.SetCustom("source", EnumToString(opened.OpeningSource));
    });
}

void ShopAnalyticsController::OnCurrencyPurchaseOpened(const Model::ShopPurchaseCurrencyScreenOpenedEvent& opened) {
    Send("currency_purchase_opened", [&](Analytics::AnalyticsEventBuilder& event) {
        // The name given by whoever asked for the popup, for example "ShopPurchaseService" after a
        // purchase refused for lack of currency.
        event.SetCustom("source", opened.Source);
        event.SetCustom("currency_id", static_cast<std::int64_t>(opened.CurrencyId.Value));
        event.SetGameInGroup(gameInGroup);
    });
}

void ShopAnalyticsController::OnSpecialOffersPreviewOpened(const Model::ShopSpecialOffersPreviewOpenedEvent&) {
    Send("special_offers_preview_opened", NoAdditionalParameters);
}

// Looks up the level of the current class anew, so a switch to another class is covered as well as
// a level gained.
void ShopAnalyticsController::OnLevel(const StateChanged<State::PlayerClassState>& changed) {
    if (!purchaseAnalyticsParameters) {
        return;
    }
    purchaseAnalyticsParameters->Level =
        Rules::ClassUtils::GetClassLevel(*changed.State, changed.State->CurrentClassId);
}

// The service emits this before it looks for a component to buy with, so the event counts
// attempts, whatever their outcome.
void ShopAnalyticsController::OnShopPurchaseStarted(Core::ShopOfferConfigId offerId) {
    Send("shop_purchase_started", [&](Analytics::AnalyticsEventBuilder& event) {
        event.SetCustom("shop_offer_id", static_cast<std::int64_t>(offerId.Value));
    });
}

void ShopAnalyticsController::OnShopPurchaseFailed(const Services::PurchaseResult& result) {
    // The price may be missing here; the event is still sent, with currency_id 0.
    const Rules::ShopOfferCurrencyConfig* price = shopOfferCurrencyConfigRegistry->TryGet(result.OfferId);
    Send("shop_purchase_failed", [&](Analytics::AnalyticsEventBuilder& event) {
        event.SetGameInGroup(gameInGroup);
        event.SetCustom("purchase_fail_reason", result.ErrorMessage.value_or(""));
        event.SetCustom("currency_id", static_cast<std::int64_t>(price ? price->Currency.Id.Value : 0));
        event.SetCustom("shop_offer_id", static_cast<std::int64_t>(result.OfferId.Value));
    });
}

void ShopAnalyticsController::OnShopPurchaseCompleted(const Services::PurchaseResult& result) {
    const Rules::ShopOfferCurrencyConfig* price = shopOfferCurrencyConfigRegistry->TryGet(result.OfferId);
    // Without a price neither currency nor revenue can be told, so a separate event with just the
    // offer id replaces the completed one.
    if (!price) {
        Send("shop_offer_id_missing", [&](Analytics::AnalyticsEventBuilder& event) {
            event.SetCustom("shop_offer_id", static_cast<std::int64_t>(result.OfferId.Value));
        });
        return;
    }
    Send("shop_purchase_completed", [&](Analytics::AnalyticsEventBuilder& event) {
        event.SetGameInGroup(gameInGroup);
        event.SetCustom("currency_id", static_cast<std::int64_t>(price->Currency.Id.Value));
        event.SetCustom("shop_offer_id", static_cast<std::int64_t>(result.OfferId.Value));
        // The price as an amount of the offer's currency: a price of 500 is sent as 500.0.
        event.SetCustom("gross_rev", static_cast<double>(price->Currency.Count));
        event.SetCustom("currency_name", CurrencyNameHard);
        // Inverted: with revenue analytics switched off the purchase is marked as a test.
        event.SetCustom("test", !revenueAnalyticsEnabled);
        event.SetCustom("transaction_id", result.OrderId.value_or(""));
    });
}

} // namespace Orvane::Client
