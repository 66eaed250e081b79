/*
 * Previews what an offer contains, either as the elements of a goods pack or as sample items from
 * its lootboxes. Both widgets install a click handler on their container at creation, and later
 * state changes update only the contents. The handlers pass each click to the callback in the
 * card's current state. For lootboxes, the state change gathers the sample and the total, and
 * rendering then turns the total into a "more" indicator.
 */
#include "client/shop_offers/offer_details_contents.h"

#include "client/goods_packs/goods_pack_element.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "client/lootboxes/lootbox_utils.h"
#include "client/shop_offers/offer_card_context.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/shop/config/loot_box_registries.h"
#include "rules/shop/config/offer_registries.h"

namespace Orvane::Client::ShopOffers {

// Tries the offer's own pack first, then the pack of the preview offer named by its hierarchy
// entry. The search goes one step only: if the preview offer has no pack either, the result is an
// empty id.
Core::GoodsPackConfigId ShopOfferDetailsGoodsPackUIComponent::PreviewedPack(const ShopOfferCurrentState& state) {
    const ShopOfferCardContext& context = *state.Context;
    if (const Rules::ShopOfferGoodsPack* own = context.GoodsPacks->TryGet(state.ShopOfferConfigId)) {
        return own->GoodsPackId;
    }
    const Rules::HierarchicalShopOfferConfig* parent = context.Hierarchy->TryGet(state.ShopOfferConfigId);
    if (!parent) {
        return {};
    }
    const Rules::ShopOfferGoodsPack* preview = context.GoodsPacks->TryGet(parent->PreviewOffer);
    return preview ? preview->GoodsPackId : Core::GoodsPackConfigId{};
}

void ShopOfferDetailsGoodsPackUIComponent::OnCreate() {
    // The lambda reads currentState when the click comes, so it needn't be installed again when
    // the card moves to another offer.
    goodsPacksContainer->InitState().OnItemClick = {
        this, [this](const GoodsPacks::GoodsPackElementUIComponent& element) { currentState.OnItemClick(element); }};
}

void ShopOfferDetailsGoodsPackUIComponent::OnStateChanges() {
    const ShopOfferSnapshots& snapshots = currentState.Snapshots;
    const auto edit = UpdateComponent(goodsPacksContainer);
    // An empty id is passed on as well, so the container does not keep the pack of the previous
    // offer.
    edit->Id = PreviewedPack(currentState);
    edit->Snapshots = {.PlayerClassState = snapshots.PlayerClassState,
                       .DiariesState = snapshots.DiariesState,
                       .GlobalMapState = snapshots.GlobalMapState,
                       .PlayerState = snapshots.PlayerState};
    edit->Context = currentState.Context->GoodsPackPreviews;
}

void ShopOfferDetailsLootboxItemsUIComponent::OnCreate() {
    itemsContainer->InitState().OnClick = {this,
                                           [this](const Handle<ItemWidgets::ItemPreviewWithInfoUIComponent>& cell) {
                                               // The container may report an empty handle, and the
                                               // callback takes a reference, so that case is
                                               // dropped here.
                                               if (cell) {
                                                   currentState.OnItemPreviewClick(*cell);
                                               }
                                           }};
}

void ShopOfferDetailsLootboxItemsUIComponent::OnStateChanges() {
    const ShopOfferCardContext& context = *currentState.Context;
    const Rules::ShopOfferLootBoxConfig* offer = context.LootBoxOffers->TryGet(currentState.ShopOfferConfigId);
    root->SetActive(offer != nullptr);
    if (!offer) {
        totalCount = 0;
        return;
    }
    if (!sampledPack || *sampledPack != offer->LootBoxPackId) {
        // One slot fewer than the maximum is requested, 5 with the default of 6, which leaves the
        // last place for the indicator.
        const Lootboxes::LootBoxUtils::PackPreview preview = Lootboxes::LootBoxUtils::CollectLootBoxPackPreview(
            offer->LootBoxPackId, Core::RarityType::Legendary, maxSlotsCount - 1, *context.LootBoxPacks,
            *context.LootBoxes, *context.GoodsPackPreviews->ItemRegistry);
        sampledPack = offer->LootBoxPackId;
        sample = UI::SharedList<State::Item>(preview.PreviewItems);
        totalCount = preview.TotalItemsCount;
    }
    const auto edit = UpdateComponent(itemsContainer);
    edit->Items = sample;
    edit->Preview = context.GoodsPackPreviews->ItemPreviews->Preview();
}

void ShopOfferDetailsLootboxItemsUIComponent::OnRender() {
    // Relies on OnStateChanges having set both the root's active flag and the total.
    const bool isMore = root->IsActiveSelf() && totalCount >= maxSlotsCount;
    additionalIndicatorRoot->SetActive(isMore);
    if (isMore) {
        // The 1 added back stands for the slot given up to the indicator. With 6 slots and 9
        // items, 5 are previewed and the text is +4; with exactly 6 it is +1, and with 5 there is
        // no indicator.
        additionalElementsIndicatorValue->SetText(
            FormatText(additionalElementsIndicatorMask, totalCount - maxSlotsCount + 1));
    }
}

} // namespace Orvane::Client::ShopOffers
