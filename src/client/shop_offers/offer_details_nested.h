#pragma once

#include "client/shop_offers/offer_card.h"
#include "ui/declarations.h"

namespace Orvane::Client::ShopOffers {

class ShopOffersContainerUIComponent;

// The offers that a parent offer stands for, each a card of its own: those on sale, and the limited ones even when
// they are sold out. Any other offer hides it.
class ShopOfferDetailsGoodPacksUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnStateChanges() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<ShopOffersContainerUIComponent> offersContainer;

    ORVANE_FIELDS(viewToggler, offersContainer)
};

} // namespace Orvane::Client::ShopOffers
