/*
 * Fills a layout with one pooled card per offer and passes the shared handlers and snapshots to
 * each. On a state change it first clears the template, then compares the views the new offers
 * need with those of the cards in place. Only a mismatch sends the cards back and takes new ones;
 * the card states are updated either way. activeViews runs parallel to the offer list, index by
 * index.
 */
#include "client/shop_offers/offers_container.h"

#include "client/shop_offers/offer_card.h"
#include "client/shop_offers/offer_card_context.h"
#include "client/shop_offers/shop_offers_pool.h"
#include "rules/shop/config/offer_registries.h"

namespace Orvane::Client::ShopOffers {

void ShopOffersContainerUIComponent::OnStateChanges() {
    // This has to come before any card is taken from the pool, since it destroys every offer card
    // it finds under the layout.
    Prepare();
    const ShopOfferCardContext& context = *currentState.Context;
    if (!KeepsCards()) {
        ReturnAll();
        for (int index = 0; index < currentState.Offers.Count(); ++index) {
            const Core::ShopOfferViewConfigId viewId = ViewOf(currentState.Offers[index]);
            const Handle<SceneObject> card = context.Pool->Get(viewId, layoutGroup);
            // The position is set explicitly so that the order on screen follows the order of the
            // offers.
            card->SetSiblingIndex(index);
            activeViews.push_back({card, card->GetComponent<ShopOfferUIComponent>(), viewId});
        }
    }
    // From here on there is exactly one card per offer, whether the cards were kept or taken anew,
    // so one index serves both lists.
    const int count = static_cast<int>(activeViews.size());
    for (int index = 0; index < count; ++index) {
        UpdateComponent(activeViews[static_cast<std::size_t>(index)].Offer,
                        {.ShopOfferConfigId = currentState.Offers[index],
                         .Position = OrderOf(index, count),
                         .OnClick = currentState.OnClick,
                         .OnItemClick = currentState.OnItemClick,
                         .OnItemPreviewClick = currentState.OnItemPreviewClick,
                         .Snapshots = currentState.Snapshots,
                         .Context = currentState.Context});
    }
}

// The cards that stand under the layout on the template are for its design only.
void ShopOffersContainerUIComponent::Prepare() {
    // The exchange sets the flag and returns its old value, so the clearing runs on the first call
    // only.
    if (std::exchange(isPrepared, true)) {
        return;
    }
    const SceneObject& root = layoutGroup ? *layoutGroup : Owner();
    for (const Handle<ShopOfferUIComponent>& placed : root.GetComponentsInChildren<ShopOfferUIComponent>(true)) {
        placed->Owner().Destroy();
    }
}

Core::ShopOfferViewConfigId ShopOffersContainerUIComponent::ViewOf(Core::ShopOfferConfigId offer) const {
    return useOverrideView ? overrideViewId : currentState.Context->Visuals->Get(offer).OfferViewId;
}

bool ShopOffersContainerUIComponent::KeepsCards() const {
    if (static_cast<int>(activeViews.size()) != currentState.Offers.Count()) {
        return false;
    }
    for (int index = 0; index < currentState.Offers.Count(); ++index) {
        // Views are compared by position. Going from views A, B to B, A rebuilds the row, while
        // two other offers with views A, B keep both cards.
        if (activeViews[static_cast<std::size_t>(index)].ViewId != ViewOf(currentState.Offers[index])) {
            return false;
        }
    }
    return true;
}

void ShopOffersContainerUIComponent::ReturnAll() {
    for (const ActiveView& view : activeViews) {
        if (view.Card) {
            // The card goes back under the view it was taken for, because currentState already
            // holds the new offers at this point.
            currentState.Context->Pool->Return(view.ViewId.Value, view.Card);
        }
    }
    activeViews.clear();
}

} // namespace Orvane::Client::ShopOffers
