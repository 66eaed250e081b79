#pragma once

#include <optional>

#include "client/declarations.h"
#include "client/shop_offers/offer_card.h"
#include "client/shop_offers/shop_offer_utils.h"
#include "platform/canvas/declarations.h"
#include "ui/declarations.h"

namespace Orvane::Client::ShopOffers {

struct ShopOfferDetailsSaleCurrentState {
    bool IsActive = false;
    CostParameters CostParameters;
};

// The discount of a sale, as a label beside the price.
class ShopOfferDetailsSaleUIComponent final : public UI::UIComponent<ShopOfferDetailsSaleCurrentState> {
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> saleValueText;
    std::string mask = "-{0}%";
    // A card of the scroll that takes another offer of the same sale writes no text again.
    std::optional<int> shownPercent;

    ORVANE_FIELDS(viewToggler, saleValueText, mask)
};

// The price of an offer and the button that buys it. An ad offer shows the ad button in its place; an offer that opens
// a screen says so instead of a price.
class ShopOfferDetailsBuyButtonUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnCreate() override;
    void OnStateChanges() override;
    void SetCurrencyIcon(const Handle<UI::ContentImage>& image, const CostParameters& cost) const;

    Handle<UI::ViewToggler> rootViewToggler;
    Handle<UI::ViewToggler> validRoot;
    Handle<UI::ViewToggler> invalidRoot;
    Handle<Canvas::Text> valueText;
    Handle<UI::ContentImage> currencyIcon;
    Handle<UI::ViewToggler> previousToggler;
    Handle<Canvas::Text> previousValueText;
    Handle<UI::ContentImage> previousCurrencyIcon;
    Handle<ShopOfferDetailsSaleUIComponent> defaultSaleLabel;
    Handle<ShopOfferDetailsSaleUIComponent> hotSaleLabel;
    Handle<Canvas::Button> button;
    // The open label of a lootbox card, across the whole button; without it the label stands where a price would.
    Handle<UI::ViewToggler> openRoot;
    Handle<Canvas::Text> openText;
    Core::UILocalizationId freeLabelId;
    Core::UILocalizationId openId;

    ORVANE_FIELDS(rootViewToggler, validRoot, invalidRoot, valueText, currencyIcon, previousToggler, previousValueText,
                  previousCurrencyIcon, defaultSaleLabel, hotSaleLabel, button, openRoot, openText, freeLabelId, openId)
};

// For an offer of rewarded ads: watching one takes the offer, through the same click as a purchase.
class ShopOfferDetailsAdsButtonUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<Common::AdsButtonUIComponent> adsButtonUIComponent;

    ORVANE_FIELDS(adsButtonUIComponent)
};

class ShopOfferDetailsCloseButtonUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnCreate() override;

    Handle<Canvas::Button> button;

    ORVANE_FIELDS(button)
};

class ShopOfferDetailsOpenButtonUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnCreate() override;

    Handle<Canvas::Button> button;

    ORVANE_FIELDS(button)
};

} // namespace Orvane::Client::ShopOffers
