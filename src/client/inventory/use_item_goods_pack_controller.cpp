#include "client/inventory/use_item_goods_pack_controller.h"

#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "model/items/item_goods_pack_events.h"
#include "model/popups/popup_state.h"
#include "rules/client_core/reward_registries.h"
#include "rules/items/player_containers.h"
#include "state/containers/container_updates.h"

namespace Orvane::Client::Inventory {

// The event is one shared instance, so its slot is copied before anything can send it again. The removal reaches
// the store when the context closes, after the packs are open, and also when opening them throws.
void UseItemGoodsPackController::OnItemGoodsPackUsedEvent(const Model::ItemGoodsPackUsedEvent& event) {
    const State::SlotReference slot = event.SlotReference;
    const State::Slot item = Rules::TryGetItem(*playerItems, slot);
    if (!item) {
        return;
    }
    const Rules::ItemGoodsPackEntry& entry = itemGoodsPackRegistry->Get(item->Id);
    const std::vector<Core::GoodsPackConfigId> packs(item->Count, entry.GoodsPackConfigId);
    const Ref<State::IStoreContainerUpdateContext> context = playerItems->GetContainer(slot.Container);
    ClosingScope<> dispatch = context->DispatchOnClose();
    State::RemoveByIndex(*context, slot.SlotId, item->Count);
    goodsPackService->Unpack(packs, Rules::UnpackingSource::Item, {});
    ShowUnpackingPokerChips();
}

void UseItemGoodsPackController::ShowUnpackingPokerChips() {
    ShowMessage(localizationProvider->GetLocalizedString(openGoodsPackMessageId));
}

void UseItemGoodsPackController::ShowMessage(const std::string& text) {
    store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default, .Message = text}});
}

} // namespace Orvane::Client::Inventory
