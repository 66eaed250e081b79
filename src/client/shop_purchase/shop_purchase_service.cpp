/*
 * Carries a purchase from the offer id to the popup that shows its outcome. PurchaseAsync picks a
 * component, the component checks the balance and runs the backend call as a transaction, and
 * HandlePurchaseResult sorts the result by status. Success leads to the received items, failure to
 * a popup some frames later. Signals emitted on the way let listeners follow the purchase without
 * being called directly.
 */
#include "client/shop_purchase/shop_purchase_service.h"

#include "client/shop_purchase/shop_screen_utils.h"
#include "model/items/item_received_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/async/waits.h"
#include "platform/base/collections/list.h"
#include "rules/items/player_items_index.h"
#include "services/goods_pack_client/client_goods_pack_service.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/player/customization_state.h"
#include "state/player/player_resurrection_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client {

using Model::ActiveNotificationChangedEvent;
using Rules::NotificationType;
using namespace Services;

namespace {

// The state types that a currency purchase names to the transaction orchestrator.
std::vector<Type> ShopStatesToUpdate() {
    using namespace State;
    return StateTypes<CurrencyState, PlayerInventoryState, PlayerStorageState, EquipmentsState, DiariesState,
                      BattlePassState, CustomizationState, PlayerClassState, PlayerResurrectionState>();
}

} // namespace

Task<bool> ShopPurchaseService::PurchaseAsync(Core::ShopOfferConfigId id) {
    OnPurchaseStarted.Emit(id);
    // The order of components matters when several suit the offer: the first one buys. If none
    // does, the caller gets false and no popup is raised.
    const auto* component = FindFirst(components, [id](const auto& candidate) { return candidate->IsSuitable(id); });
    if (!component) {
        co_return false;
    }
    const PurchaseResult result = co_await (*component)->PurchaseAsync(id);
    co_return HandlePurchaseResult(result);
}

// Returns true only for a finished purchase. The failure notice is not awaited, so false does not
// wait for the popup.
bool ShopPurchaseService::HandlePurchaseResult(const PurchaseResult& result) {
    switch (result.Status) {
    case PurchaseStatus::Success:
        OnSuccessPurchase(result);
        return true;
    case PurchaseStatus::InvalidOrder:
    case PurchaseStatus::GoodsPackError:
        ShowFailNotificationNextFrame(result);
        return false;
    case PurchaseStatus::Pending:
        // Neither bought nor refused yet: what it grants comes with the backend's notice of the states it changes, so
        // the player is told of no failure.
        return false;
    }
    return false;
}

void ShopPurchaseService::OnSuccessPurchase(const PurchaseResult& result) {
    const Rules::ShopOfferGoodsPack* pack = offerPacks->TryGet(result.OfferId);
    if (!pack) {
        return;
    }
    // Emitted before the rewards are checked, so listeners hear of the purchase even when there
    // are no unpacked items to show.
    OnPurchaseCompleted.Emit(result);
    const Rules::GoodsPackUnpackingResult& rewards = result.GoodsPackUnpackingResult;
    if (!rewards.IsSuccess()) {
        return;
    }
    goodsPackService->RegisterUnpackResult(rewards, Rules::UnpackingSource::Shop);
    // Stays empty unless the rewards went to storage for lack of space.
    std::string message;
    if (rewards.IsInventoryRewardSentToStorage) {
        message = localizationProvider->GetLocalizedString(ClientGoodsPackService::NotEnoughSpaceMovedToStorageId);
    }
    // The received items are dispatched before the notification that shows them, so their data is
    // in place when it opens.
    store->Dispatch(Model::ItemReceivedChangedEvent::Of(rewards, {pack->GoodsPackId}, std::move(message)));
    store->Dispatch(ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ItemReceived});
}

// Waits until the popup from which the player bought has closed itself.
Task<> ShopPurchaseService::ShowFailNotificationNextFrame(PurchaseResult result) {
    // The result is this coroutine's own copy, because the caller may have finished, and its
    // result gone, before these frames pass.
    co_await NextFrame();
    co_await NextFrame();
    // Lack of currency leads to packs of that currency instead of the failure popup, and
    // OnPurchaseFailed is not emitted for it. A result without a message compares unequal and
    // takes the path below.
    if (result.ErrorMessage == NoCurrencyFailure) {
        ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, *targetGroup, prices->Get(result.OfferId).Currency,
                                                    "ShopPurchaseService");
        co_return;
    }
    store->Dispatch(ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopFailedPurchase});
    OnPurchaseFailed.Emit(result);
}

Task<PurchaseResult> ShopCurrencyPurchaseComponent::PurchaseAsync(Core::ShopOfferConfigId id) {
    // A price of 500 with 300 held ends here, before any loading notice or request. The message is
    // the one that ShowFailNotificationNextFrame compares with.
    if (!Rules::IsEnoughCurrency(*store->Get<State::CurrencyState>(), prices->Get(id).Currency)) {
        co_return PurchaseResult{.OfferId = id,
                                 .Status = PurchaseStatus::InvalidOrder,
                                 .ErrorMessage = std::string(IShopPurchaseService::NoCurrencyFailure)};
    }
    // Lives until the coroutine returns, so it spans the whole transaction.
    const UI::LoadingNotificationScope loading(store);
    co_return co_await transactionOrchestrator->ProcessTransactionAsync<PurchaseResult>(
        {this, [this, id] { return purchaseServiceApi->PurchaseForCurrencyAsync(id); }},
        [](const PurchaseResult& result) { return result.GoodsPackUnpackingResult.IsSuccess(); }, ShopStatesToUpdate());
}

void ShopPurchaseServiceActivator::Install(DependencyTree& tree) {
    tree.Register<ShopPurchaseService>(tree.TargetGroup());
    // Registered under the interface that the service's constructor takes a list of, so another
    // way to pay can be added beside it.
    tree.RegisterMultiple<IShopPurchaseComponent, ShopCurrencyPurchaseComponent>();
}

} // namespace Orvane::Client
