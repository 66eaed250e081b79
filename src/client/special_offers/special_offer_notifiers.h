/*
 * Declares the controller of the special offers' dots, which has no public methods and is driven
 * by events and the clock. Its handlers add or remove dots for the offers an event concerns, while
 * UpdateNotifications reviews the ended special offers and sets nextEndTime and hasOffer, the pair
 * that OnFrame reads.
 */
#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_events.h"
#include "model/shop/shop_screen_states.h"
#include "rules/availability/availability_service.h"
#include "services/shop/special_offers_service.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/shop/special_offers_state.h"

namespace Orvane::Client::Shop {

// Marks the offers of a running special offer with a dot until the player has seen them, and takes the dots of those
// that can no longer be bought away once their special offer has ended.
class SpecialOfferNotifiersController final : public ObjectComponent {
private:
    void Init() override;
    void OnFrame() override;
    void OnOfferActivated(const Model::ShopSpecialOfferActivated& activated);
    void OnShopSpecialOffersStateChanged(const StateChanged<State::ShopSpecialOffersState>& changed);
    void OnOfferShown(const Model::ShopOfferOpenedEvent& shown);
    void OnOfferOpenedInStore(const Model::ActiveNotificationChangedEvent& opened);
    void UpdateNotifications();
    void DisableNotifierForCompletedOffers(const DateTime& now);
    void AddDots(Core::ShopSpecialOfferId id);
    void RemoveDot(Core::ShopOfferConfigId offer);

    Need<IStore> store;
    Need<Rules::IAvailabilityService> availabilityService;
    Need<State::ActiveNotifiersState> activeNotifiersState;
    Need<Model::NotificationState> notificationState;
    Need<State::ShopSpecialOffersState> shopSpecialOffersState;
    Need<Services::ShopSpecialOffersService> shopSpecialOffersService;
    Need<Core::ITimeProvider> timeProvider;
    // May be absent; only OnOfferOpenedInStore reads it.
    Optional<Model::ShopNotificationState> shopNotificationState;
    // Shared by AddDots and RemoveDot: a dot is found again by this section and the offer's value,
    // so both must use the same one.
    Core::NotifierSectionId specialOfferSection;
    // The nearest end as of the last update, or the latest possible time if there was none. It has
    // to be set together with hasOffer.
    DateTime nextEndTime;
    // While this is false, OnFrame does not look at nextEndTime.
    bool hasOffer = false;

    ORVANE_FIELDS(store, availabilityService, activeNotifiersState, notificationState, shopSpecialOffersState,
                  shopSpecialOffersService, timeProvider, shopNotificationState, specialOfferSection)
    ORVANE_HANDLERS(OnOfferActivated, OnShopSpecialOffersStateChanged, OnOfferShown, OnOfferOpenedInStore)
};

} // namespace Orvane::Client::Shop
