/*
 * Unpacks goods packs through the rules' service and tells the rest of the client what came out.
 * Unpack picks the ordinary or the gift path by source, then hands the result to
 * RegisterUnpackResult, which can also be called directly with a result obtained elsewhere. Gains
 * go out as group events, while the storage notice is dispatched to the store as a popup.
 */
#include "services/goods_pack_client/client_goods_pack_service.h"

#include "model/goods_packs/unpacked_events.h"
#include "model/popups/popup_state.h"
#include "model/quests/items_collected_event.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/items/items_utils.h"

namespace Orvane::Services {

using Rules::GoodsPackUnpackingResult;

GoodsPackUnpackingResult ClientGoodsPackService::Unpack(const std::vector<Core::GoodsPackConfigId>& ids,
                                                        Rules::UnpackingSource source,
                                                        const Rules::GoodsPackDecorations& decorations) {
    // What a gift gives that outlasts the keep's restart is given once a player, however often the gift is. The
    // tutorial's quest rewards are given as gifts: a fall in the keep plays its quests again.
    const DateTime now = timeProvider->Current();
    const bool once = source == Rules::UnpackingSource::Gift || source == Rules::UnpackingSource::Tutorial;
    GoodsPackUnpackingResult result =
        once ? unpackingService->UnpackGifts(ids, decorations, now) : unpackingService->Unpack(ids, decorations, now);
    // A failed result is still returned, so the caller learns the status although nothing was
    // announced.
    RegisterUnpackResult(result, source);
    return result;
}

void ClientGoodsPackService::RegisterUnpackResult(const GoodsPackUnpackingResult& result,
                                                  Rules::UnpackingSource source) {
    if (!result.IsSuccess()) {
        return;
    }
    // One event goes out for each unpacked id, and they precede the events about contents.
    for (const Core::GoodsPackConfigId id : result.UnpackedIds) {
        groupComponent->Send(Model::GoodsPackUnpackedEvent{.Id = id, .Source = source});
    }
    if (result.IsInventoryRewardSentToStorage) {
        const std::string& text = localizationProvider->GetLocalizedString(NotEnoughSpaceMovedToStorageId);
        store->Dispatch(Model::PopupMessageAddedEvent{.Message = {.Message = text}});
    }
    // The recipe and shop lists are optional: an absent list and an empty one both mean that there
    // is nothing to announce.
    if (result.UnlockedRecipeIds && !result.UnlockedRecipeIds->empty()) {
        groupComponent->Send(Model::PlayerCraftRecipesUnpacked{.UnpackedRecipeIds = *result.UnlockedRecipeIds});
    }
    if (result.UpgradedNpcShops && !result.UpgradedNpcShops->empty()) {
        groupComponent->Send(Model::NpcShopUpgradesUnpacked{.UpgradedNpcShops = *result.UpgradedNpcShops});
    }

    // Currency is converted to items so that listeners get a single event: two new items and one
    // currency make three entries. With neither, no event is sent.
    Model::ItemsCollectedEvent collected{.Items = result.NewItems};
    for (const Configuration::CurrencyItem& currency : result.NewCurrency) {
        collected.Items.push_back(Rules::ToItem(currency));
    }
    if (!collected.Items.empty()) {
        groupComponent->Send(collected);
    }
}

void ClientGoodsPackActivator::Install(DependencyTree& tree) {
    Rules::GoodsPackProvider::Install(tree);
    tree.Register<ClientGoodsPackService>(tree.TargetGroup());
}

} // namespace Orvane::Services
