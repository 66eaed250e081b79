/*
 * Keeps the dots on special offers in step with activations, views and the clock. Dots are added
 * only when an activation is announced, so one that the player has cleared does not come back at
 * the next update. UpdateNotifications takes away the dots of completed offers and notes the
 * nearest end, and OnFrame calls it again when that moment comes.
 */
#include "client/special_offers/special_offer_notifiers.h"

#include "client/notifiers/notifiers.h"

namespace Orvane::Client::Shop {

void SpecialOfferNotifiersController::Init() {
    UpdateNotifications();
}

void SpecialOfferNotifiersController::UpdateNotifications() {
    // One reading of the clock serves both the removal and the search for the next end, so both
    // judge by the same moment.
    const DateTime now = timeProvider->Current();
    DisableNotifierForCompletedOffers(now);
    const std::optional<DateTime> end =
        shopSpecialOffersService->TryGetClosestEndTime(*availabilityService, *shopSpecialOffersState, now);
    hasOffer = end.has_value();
    nextEndTime = end ? *end : DateTime::Latest();
}

void SpecialOfferNotifiersController::DisableNotifierForCompletedOffers(const DateTime& now) {
    for (const auto& [id, offer] : shopSpecialOffersState->SpecialOfferStates) {
        if (!(offer.End < now)) {
            continue;
        }
        for (const Core::ShopOfferConfigId shopOffer :
             shopSpecialOffersService->GetCompletedShopOffersBySpecialOfferId(id, *availabilityService, now)) {
            RemoveDot(shopOffer);
        }
    }
}

void SpecialOfferNotifiersController::OnFrame() {
    // The search through the offers is too much for each frame, so a frame only compares the clock
    // with the noted end, and the update that follows notes the next one.
    if (hasOffer && !(timeProvider->Current() < nextEndTime)) {
        UpdateNotifications();
    }
}

// The state of the activation has changed before the activation is announced, so the dots are added here, and not at
// the next change of the state, which may be far off.
void SpecialOfferNotifiersController::OnOfferActivated(const Model::ShopSpecialOfferActivated& activated) {
    AddDots(activated.Id);
    UpdateNotifications();
}

void SpecialOfferNotifiersController::OnShopSpecialOffersStateChanged(
    const StateChanged<State::ShopSpecialOffersState>&) {
    UpdateNotifications();
}

void SpecialOfferNotifiersController::AddDots(Core::ShopSpecialOfferId id) {
    const DateTime now = timeProvider->Current();
    for (const Core::ShopOfferConfigId offer :
         shopSpecialOffersService->GetActiveShopOffersBySpecialOfferId(id, *availabilityService, now)) {
        store->Dispatch(State::NotifierAddedEvent::Of(specialOfferSection, offer.Value));
    }
}

void SpecialOfferNotifiersController::RemoveDot(Core::ShopOfferConfigId offer) {
    Notifiers::NotifiersUtil::RemoveNotifier(*store, *activeNotifiersState, specialOfferSection, offer.Value);
}

void SpecialOfferNotifiersController::OnOfferShown(const Model::ShopOfferOpenedEvent& shown) {
    RemoveDot(shown.ShopOfferConfigId);
}

void SpecialOfferNotifiersController::OnOfferOpenedInStore(const Model::ActiveNotificationChangedEvent& opened) {
    // The event names the window but not its offer, which is read from the shop's notification
    // state; without that state no dot is removed here.
    if (opened.ActiveNotification == Rules::NotificationType::ShopOffer && shopNotificationState) {
        RemoveDot(shopNotificationState->SelectedPackId);
    }
}

} // namespace Orvane::Client::Shop
