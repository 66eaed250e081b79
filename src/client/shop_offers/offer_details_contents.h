#pragma once

#include <optional>
#include <string>

#include "client/shop_offers/offer_card.h"
#include "core/ids/ids.h"
#include "platform/canvas/declarations.h"
#include "state/items/item.h"
#include "ui/core/shared_list.h"

namespace Orvane::Client::GoodsPacks {
class GoodsPacksContainerUIComponent;
} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::ItemWidgets {
class ItemPreviewWithInfoContainerUIComponent;
} // namespace Orvane::Client::ItemWidgets

namespace Orvane::Client::ShopOffers {

// What the offer grants, element by element. A parent offer without a pack of its own shows that of its preview offer.
class ShopOfferDetailsGoodsPackUIComponent final : public BaseShopOfferDetailsUIComponent {
public:
    // The pack that the offer's contents are drawn from; zero when it has none.
    static Core::GoodsPackConfigId PreviewedPack(const ShopOfferCurrentState& state);

private:
    void OnCreate() override;
    void OnStateChanges() override;

    Handle<GoodsPacks::GoodsPacksContainerUIComponent> goodsPacksContainer;

    ORVANE_FIELDS(goodsPacksContainer)
};

// A few of the legendary items that the lootboxes of an offer may give, and how many more there are. The sample is
// drawn once for each pack, so that the card does not reshuffle whenever the player's states change.
class ShopOfferDetailsLootboxItemsUIComponent final : public BaseShopOfferDetailsUIComponent {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> root;
    Handle<ItemWidgets::ItemPreviewWithInfoContainerUIComponent> itemsContainer;
    int maxSlotsCount = 6;
    Handle<SceneObject> additionalIndicatorRoot;
    Handle<Canvas::Text> additionalElementsIndicatorValue;
    std::string additionalElementsIndicatorMask = "+{0}";

    std::optional<Core::LootBoxPackId> sampledPack;
    UI::SharedList<State::Item> sample;
    int totalCount = 0;

    ORVANE_FIELDS(root, itemsContainer, maxSlotsCount, additionalIndicatorRoot, additionalElementsIndicatorValue,
                  additionalElementsIndicatorMask)
};

} // namespace Orvane::Client::ShopOffers
