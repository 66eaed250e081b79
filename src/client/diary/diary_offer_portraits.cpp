/*
 * Finds out whether a shop offer grants diary premiums and shows the portraits of those diaries,
 * or hides the block. The path runs from the offer's id to its goods pack and from there to the
 * premium config, and a miss at any step leaves the block hidden.
 */
#include "client/diary/diary_offer_portraits.h"

#include "client/shop_offers/offer_card_context.h"
#include "core/container/static_group.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "ui/core/ui_component_core.h"

namespace Orvane::Client::Diary {

// The offer's card knows the shop; the diaries' registries are those of the static group, where every root reads them.
void ShopOfferDetailsDiaryPremiumPortraitsPreviewUIComponent::OnStateChanges() {
    const Rules::UnpackingDiaryPremiumConfig* premium = nullptr;
    // The group may be absent, and then both lookups give null.
    const Handle<StaticGroup> group = StaticGroup::Instance();
    const Ref<DiaryContext> diaries = group ? group->Cast<DiaryContext>() : nullptr;
    const Ref<Rules::UnpackingDiaryPremiumConfigRegistry> premiums =
        group ? group->Cast<Rules::UnpackingDiaryPremiumConfigRegistry>() : nullptr;
    if (currentState.Context && diaries && premiums) {
        const Rules::ShopOfferGoodsPack* pack =
            currentState.Context->GoodsPacks->TryGet(currentState.ShopOfferConfigId);
        premium = pack ? premiums->TryGet(pack->GoodsPackId) : nullptr;
    }
    // Set on every change, so a block shown for one offer disappears when the next one grants no
    // premium.
    viewToggler->SetVisible(premium != nullptr);
    if (!premium) {
        return;
    }
    UI::UpdateComponent(previewContainer,
                        {.DiaryIds = UI::SharedList<Core::DiaryId>::Within(*premiums, premium->DiaryIds),
                         .DiariesState = currentState.Snapshots.DiariesState,
                         .Context = diaries});
}

} // namespace Orvane::Client::Diary
