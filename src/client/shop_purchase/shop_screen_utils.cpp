/*
 * Opens the shop screen or the popup for a missing currency by dispatching events to the store. In
 * both functions the event that says what to show goes before the one that makes it visible.
 */
#include "client/shop_purchase/shop_screen_utils.h"

#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_events.h"
#include "model/shop/shop_screen_states.h"

namespace Orvane::Client::ShopScreenUtils {

using namespace Model;

void OpenShop(IStore& store, std::optional<Core::ConfigId> sectionId) {
    // Sent first, so the section is already chosen when the screen becomes active.
    store.Dispatch(ShopActiveSectionChangedEvent{.SectionId = sectionId});
    store.Dispatch(ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Shop});
}

void ShowNotEnoughCurrencyPopup(IStore& store, GroupComponent& group, Configuration::CurrencyItem item,
                                std::string sourceName, std::string messageOnEmptyOffers) {
    group.Send(ShopPurchaseCurrencyScreenOpenedEvent{.CurrencyId = item.Id, .Source = std::move(sourceName)});
    // The popup reads the required item once its notification is active, so the request must be
    // stored before the dispatch below.
    store.Dispatch(ShopPurchaseCurrencyChangedEvent{.RequiredItem = item,
                                                    .MessageOnEmptyOffers = std::move(messageOnEmptyOffers)});
    store.Dispatch(ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ShopPurchaseCurrency});
}

} // namespace Orvane::Client::ShopScreenUtils
