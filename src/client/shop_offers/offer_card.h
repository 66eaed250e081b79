#pragma once

#include <vector>

#include "client/shop_offers/offer_card_state.h"
#include "ui/core/ui_component.h"

namespace Orvane::Client::ShopOffers {

// One aspect of an offer card: its price, its picture, its countdown. Each is given the card's whole state.
class BaseShopOfferDetailsUIComponent : public UI::UIComponent<ShopOfferCurrentState> {};

// An offer wherever it is shown. The card draws nothing itself: its template decides which widgets it has.
class ShopOfferUIComponent final : public UI::UIComponent<ShopOfferCurrentState> {
public:
    Canvas::RectTransform& RootRect() const { return GetRect(); }
    Core::ShopOfferConfigId OfferId() const { return currentState.ShopOfferConfigId; }
    // Bound on the template to the press of the card itself.
    void OnClick();

private:
    void OnStateChanges() override;

    std::vector<Handle<BaseShopOfferDetailsUIComponent>> detailsUIComponents;

    ORVANE_FIELDS(detailsUIComponents)
    ORVANE_METHODS(OnClick)
};

} // namespace Orvane::Client::ShopOffers
