#pragma once

#include <vector>

#include "client/shop_offers/offer_card_state.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"

namespace Orvane::Client::ShopOffers {

class ShopOfferUIComponent;

struct ShopOffersContainerCurrentState {
    UI::SharedList<Core::ShopOfferConfigId> Offers;
    OfferClick OnClick;
    GoodsPackElementClick OnItemClick;
    ItemPreviewClick OnItemPreviewClick;
    ShopOfferSnapshots Snapshots;
    Ref<ShopOfferCardContext> Context;
};

// A row of offer cards inside a window. The cards come from the pool of the process and keep their places for as long
// as the offers keep their views.
class ShopOffersContainerUIComponent final : public UI::UIComponent<ShopOffersContainerCurrentState> {
    struct ActiveView {
        Handle<SceneObject> Card;
        Handle<ShopOfferUIComponent> Offer;
        Core::ShopOfferViewConfigId ViewId;
    };

    void OnStateChanges() override;
    void Prepare();
    Core::ShopOfferViewConfigId ViewOf(Core::ShopOfferConfigId offer) const;
    bool KeepsCards() const;
    void ReturnAll();

    Handle<SceneObject> layoutGroup;
    bool useOverrideView = false;
    Core::ShopOfferViewConfigId overrideViewId;
    bool isPrepared = false;
    std::vector<ActiveView> activeViews;

    ORVANE_FIELDS(layoutGroup, useOverrideView, overrideViewId)
};

} // namespace Orvane::Client::ShopOffers
