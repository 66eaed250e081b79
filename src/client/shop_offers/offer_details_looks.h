#pragma once

#include <vector>

#include "client/shop_offers/offer_card.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "ui/declarations.h"

namespace Orvane::Canvas {
class Graphic;
}

namespace Orvane::Client::ShopOffers {

enum class ShopOfferSourceColor { Highlight, Marketing };
ORVANE_ENUM(ShopOfferSourceColor, Highlight, Marketing)

class ShopOfferDetailsBorderCustomColorUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    std::vector<Handle<Canvas::Graphic>> borderGraphics;
    Color defaultColor = Colors::White;

    ORVANE_FIELDS(borderGraphics, defaultColor)
};

class ShopOfferDetailsHeaderCustomColorUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    std::vector<Handle<Canvas::Graphic>> headerGraphics;
    Color defaultColor = Colors::White;

    ORVANE_FIELDS(headerGraphics, defaultColor)
};

class ShopOfferDetailsGradientUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    ShopOfferSourceColor sourceColor{};
    Handle<Canvas::Graphic> gradient;

    ORVANE_FIELDS(sourceColor, gradient)
};

enum class ShopOfferIllustrationTarget { Main, Additional, Marketing };
ORVANE_ENUM(ShopOfferIllustrationTarget, Main, Additional, Marketing)

class ShopOfferDetailsIconUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    ShopOfferIllustrationTarget targetIllustration{};
    Handle<UI::ContentImage> icon;

    ORVANE_FIELDS(targetIllustration, icon)
};

// The title of an offer. A card passes from offer to offer as the shop scrolls, so its title has room for a long one.
class ShopOfferDetailsHeaderUIComponent final : public BaseShopOfferDetailsUIComponent {
public:
    static constexpr std::size_t TitleBytes = 128;

private:
    void OnCreate() override;
    void OnRender() override;

    Handle<Canvas::Text> headerText;

    ORVANE_FIELDS(headerText)
};

class ShopOfferDetailsDescriptionUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    Handle<Canvas::Text> descriptionText;

    ORVANE_FIELDS(descriptionText)
};

class ShopOfferDetailsMarketingLabelUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    Handle<Canvas::Text> labelText;

    ORVANE_FIELDS(labelText)
};

// The offer's label, unless a schedule puts it on a hot sale, which has its own mark.
class ShopOfferDetailsLabelUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> labelText;
    Handle<Canvas::Graphic> background;

    ORVANE_FIELDS(viewToggler, labelText, background)
};

class ShopOfferDetailsHotSaleIndicatorUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    Handle<UI::ViewToggler> viewToggler;

    ORVANE_FIELDS(viewToggler)
};

// Hides a piece of a card at one place of its row, such as the separator before the first.
class ShopOfferDetailsDisableOnPositionUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    Handle<SceneObject> element;
    OrderType disablePosition{};

    ORVANE_FIELDS(element, disablePosition)
};

} // namespace Orvane::Client::ShopOffers
