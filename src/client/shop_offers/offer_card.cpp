/*
 * Routes a press to the callback carried in the card's state, and hands each new state whole to
 * the card's widgets.
 */
#include "client/shop_offers/offer_card.h"

#include "client/shop_offers/offer_card_context.h"

namespace Orvane::Client::ShopOffers {

void ShopOfferUIComponent::OnClick() {
    // The id is read at the press, so a reused card reports its current offer.
    currentState.OnClick(currentState.ShopOfferConfigId);
}

void ShopOfferUIComponent::OnStateChanges() {
    for (const Handle<BaseShopOfferDetailsUIComponent>& details : detailsUIComponents) {
        UpdateComponent(details, currentState);
    }
}

} // namespace Orvane::Client::ShopOffers
