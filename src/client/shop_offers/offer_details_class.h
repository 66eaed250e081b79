#pragma once

#include "client/shop_offers/offer_card.h"
#include "platform/canvas/declarations.h"

namespace Orvane::Battle {
class UnitClassUIComponent;
}

namespace Orvane::UI {
class ContentPortraitPreviewUIComponent;
}

namespace Orvane::Client::ShopOffers {

// Marks an offer that opens a class new to the game.
class ShopOfferDetailsNewClassUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnRender() override;

    Core::UILocalizationId labelId;
    Handle<Canvas::Text> labelText;
    Handle<SceneObject> root;

    ORVANE_FIELDS(labelId, labelText, root)
};

class ShopOfferDetailsPortraitUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnStateChanges() override;

    Handle<SceneObject> root;
    Handle<UI::ContentPortraitPreviewUIComponent> portrait;

    ORVANE_FIELDS(root, portrait)
};

// The player's class before and after the rank that the items of the offer would pay for.
class ShopOfferDetailsClassRankChangeUIComponent final : public BaseShopOfferDetailsUIComponent {
public:
    static bool PaysForARank(const ShopOfferCurrentState& state);

private:
    void OnStateChanges() override;

    Handle<SceneObject> root;
    Handle<Battle::UnitClassUIComponent> currentClassPreview;
    Handle<Battle::UnitClassUIComponent> nextClassPreview;

    ORVANE_FIELDS(root, currentClassPreview, nextClassPreview)
};

} // namespace Orvane::Client::ShopOffers
