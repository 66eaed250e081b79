#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "configuration/core/core_registries.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/purchase_analytics_parameters.h"
#include "model/shop/shop_events.h"
#include "model/shop/shop_screen_states.h"
#include "rules/shop/config/offer_registries.h"
#include "services/shop/shop_purchase_service_interface.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Client::MatchFlow {
class GameInGroupAnalyticsProvider;
}

namespace Orvane::Client {

// Reports how the player goes through the shop and what it sells: the shop, an offer's window, the packs of a short
// currency and the special offers' preview opened, and every purchase started, failed and completed. It also keeps
// the class level that purchases tell the backend.
class ShopAnalyticsController final : public Analytics::AnalyticsControllerBase {
public:
    static constexpr std::string_view EventGroup = "orvane_shop";
    static constexpr std::string_view CurrencyNameHard = "HARD";

private:
    void Init() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnShopOpened(const Model::ActiveScreenChangedEvent& opened);
    void OnShopOfferOpened(const Model::ShopNotificationSelectedPackChangedEvent& opened);
    void OnCurrencyPurchaseOpened(const Model::ShopPurchaseCurrencyScreenOpenedEvent& opened);
    void OnSpecialOffersPreviewOpened(const Model::ShopSpecialOffersPreviewOpenedEvent& opened);
    void OnLevel(const StateChanged<State::PlayerClassState>& changed);
    void OnShopPurchaseStarted(Core::ShopOfferConfigId offerId);
    void OnShopPurchaseFailed(const Services::PurchaseResult& result);
    void OnShopPurchaseCompleted(const Services::PurchaseResult& result);
    void Send(std::string_view eventId, const Enrich& enrich);
    int GameInGroup() const;

    Need<Services::IShopPurchaseService> shopPurchaseService;
    Need<Rules::ShopOfferCurrencyConfigRegistry> shopOfferCurrencyConfigRegistry;
    Need<Configuration::AnalyticSettingsRegistry> analyticSettingsRegistry;
    Optional<Model::PurchaseAnalyticsParameters> purchaseAnalyticsParameters; // online only
    Optional<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;
    Optional<Model::ScreenState> screenState;
    Optional<Model::NotificationState> notificationState;
    bool revenueAnalyticsEnabled = false;
    int gameInGroup = 0;
    bool subscribed = false;

    ORVANE_FIELDS(shopPurchaseService, shopOfferCurrencyConfigRegistry, analyticSettingsRegistry,
                  purchaseAnalyticsParameters, gameInGroupAnalyticsProvider, screenState, notificationState)
    ORVANE_HANDLERS(OnShopOpened, OnShopOfferOpened, OnCurrencyPurchaseOpened, OnSpecialOffersPreviewOpened, OnLevel)
};

} // namespace Orvane::Client
