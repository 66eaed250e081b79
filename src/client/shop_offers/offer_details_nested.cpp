/*
 * Filters the children of a parent offer and passes the rest to a card container, along with the
 * click handlers, snapshots and context of its own state.
 */
#include "client/shop_offers/offer_details_nested.h"

#include "client/shop_offers/offer_card_context.h"
#include "client/shop_offers/offers_container.h"
#include "client/shop_offers/shop_offer_utils.h"
#include "model/shop/available_offers_interface.h"
#include "rules/shop/config/offer_registries.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ShopOffers {

void ShopOfferDetailsGoodPacksUIComponent::OnStateChanges() {
    const ShopOfferCardContext& context = *currentState.Context;
    const Rules::HierarchicalShopOfferConfig* parent = context.Hierarchy->TryGet(currentState.ShopOfferConfigId);
    viewToggler->SetVisible(parent != nullptr);
    // An offer with no entry in the hierarchy stops here, and the container keeps the list it was
    // last given.
    if (!parent) {
        return;
    }
    std::vector<Core::ShopOfferConfigId> boxes;
    for (const Core::ShopOfferConfigId box : parent->boxes) {
        // The limit rule is looked up only for a child that is not available. With children A, B
        // and C, where B alone is unavailable and has no limit, the container gets A and C in
        // their configured order.
        if (context.AvailableOffers->IsOfferAvailable(box) ||
            ShopOfferUtils::TryGetLimitPurchaseRule(*context.OfferRules, box, *context.LimitRules)) {
            boxes.push_back(box);
        }
    }
    UpdateComponent(offersContainer, {.Offers = std::move(boxes),
                                      .OnClick = currentState.OnClick,
                                      .OnItemClick = currentState.OnItemClick,
                                      .Snapshots = currentState.Snapshots,
                                      .Context = currentState.Context});
}

} // namespace Orvane::Client::ShopOffers
