/*
 * Carries out what a tap, a drag, a drop or a press of the sort button does to the player's slots.
 * The free functions turn a gesture into store events or a rewritten container, while SlotMoves
 * puts a move through the preset's rules before it touches the items. In a move the weapon rule
 * comes first, then the verdict for the target, and the item moves only when both allow it. A
 * refusal ends in ShowHint, so the player sees one message at most for each drop.
 */
#include "client/inventory/slot_handling.h"

#include <algorithm>

#include "battle/render/hud/lookup/player/player_states.h"
#include "client/inventory/inventory_slot.h"
#include "configuration/localization/localization_provider.h"
#include "model/items/inventory_selection_state.h"
#include "model/popups/popup_state.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/preset_moves.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_update_context.h"
#include "ui/drag_and_drop/drag_and_drop_cell.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::Inventory {

namespace Preset = Rules::InventoryPresetContainerExtension;

Handle<UI::DragCellUIComponent> SlotHandling::DraggedCell(const Snapshot<UI::DragAndDropState>& dragAndDrop) {
    return dragAndDrop ? dragAndDrop->DraggedComponent : Handle<UI::DragCellUIComponent>();
}

void SlotHandling::BeginDrag(IStore& store, UI::DragCellUIComponent& cell) {
    // The selection event carries no element, which clears the selection, and both events go out
    // in a single Dispatch.
    store.Dispatch(Model::InventorySelectionChangedEvent{},
                   UI::DragComponentChangedEvent{.DragComponent = Handle<UI::DragCellUIComponent>(&cell)});
}

void SlotHandling::EndDrag(IStore& store) {
    store.Dispatch(Model::InventorySelectionChangedEvent{}, UI::DragComponentChangedEvent{});
}

bool SlotHandling::ShowItemTooltip(IStore& store, InventorySlotUIComponent& slot) {
    // The slot may have no item at all or one that counts as empty; both are refused before
    // anything is dispatched, so the earlier selection stays.
    if (!slot.Item() || State::IsEmpty(*slot.Item())) {
        return false;
    }
    store.Dispatch(
        Model::InventorySelectionChangedEvent{.SelectedElement = Handle<Model::IInventorySelectionElement>(&slot)});
    // A slot without a target rect is still selected and still returns true; only the tooltip is
    // left out.
    if (slot.TargetRect()) {
        UI::IntoTooltipUtils::ShowItemInfo(store, *slot.TargetRect(), *slot.Item(), slot.ContainerSlotData(), true);
    }
    return true;
}

void SlotHandling::SortItems(State::IStoreContainerUpdateContext& context, const Rules::IItemComparer& comparer,
                             bool& reverse) {
    // Opened before the container is touched, so that it closes on return, after ReplaceAllItems
    // has put the new order in.
    ClosingScope<> dispatch = context.DispatchOnClose();
    // The items are copied out because the container is overwritten below. Empty slots are
    // skipped, which closes the gaps: A, empty, B becomes A, B.
    State::ItemList items;
    for (const State::Slot& slot : context.TemporaryContainer()) {
        if (slot) {
            items.push_back(*slot);
        }
    }
    comparer.SortItems(items, true);
    if (reverse) {
        std::reverse(items.begin(), items.end());
    }
    // Turned in the caller's own flag, so the flag has to outlive the call. Starting from false,
    // the first press gives A, B, C, the second C, B, A, and the third A, B, C again.
    reverse = !reverse;
    State::ReplaceAllItems(context, items);
}

void SlotHandling::ShowHint(IStore& store, const Configuration::ILocalizationProvider& localization,
                            Core::UILocalizationId messageId) {
    if (messageId.Value == 0) {
        return;
    }
    store.Dispatch(Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default,
                                                             .Message = localization.GetLocalizedString(messageId)}});
}

// The blockers are read once, here, and a missing snapshot counts as not blocked. The object
// therefore doesn't notice a block that begins later, and it holds references to the store, the
// localization and the containers, so it must not outlive them.
SlotMoves::SlotMoves(IStore& store, const Configuration::ILocalizationProvider& localization,
                     Rules::IPlayerContainers& playerItems, Registries registries,
                     const Snapshot<Battle::PlayerBlockersState>& blockers,
                     Core::UILocalizationId weaponChangeBlockedId)
    : store(store),
      localization(localization),
      playerItems(playerItems),
      registries(registries),
      isWeaponChangeBlocked(blockers && blockers->IsWeaponChangeBlocked()),
      weaponChangeBlockedId(weaponChangeBlockedId) {}

bool SlotMoves::CanMoveWeapon(State::SlotReference source) const {
    if (Preset::CanMoveWeapon(playerItems, source, isWeaponChangeBlocked, registries.Items)) {
        return true;
    }
    SlotHandling::ShowHint(store, localization, weaponChangeBlockedId);
    return false;
}

bool SlotMoves::Allows(const Verdict& verdict) const {
    if (!verdict) {
        SlotHandling::ShowHint(store, localization, verdict.MessageId);
    }
    return static_cast<bool>(verdict);
}

bool SlotMoves::CanMoveToContainer(State::SlotReference source, State::ContainerReference target) const {
    // The order matters: a blocked weapon stops at the first test, so the container's rules are
    // not asked and no second hint appears.
    return CanMoveWeapon(source) && Allows(Preset::CanSetItemToContainer(playerItems, source, target, registries));
}

void SlotMoves::DropOnSlot(const Handle<UI::DragCellUIComponent>& dragged, const UI::DropCellUIComponent& cell,
                           DropCheck check) const {
    // The handle is empty when nothing is being dragged, and then the drop does nothing and shows
    // no hint.
    if (!dragged) {
        return;
    }
    const State::SlotReference source = dragged->SlotData().Reference;
    const State::SlotReference target = cell.SlotData().Reference;
    // The check is a plain function pointer and can't capture anything, so it is handed this
    // object to reach the containers and registries.
    if (CanMoveWeapon(source) && Allows(check(*this, source, target))) {
        Preset::DropOnSlot(playerItems, source, target, registries.Belts);
    }
}

void SlotMoves::DropInZone(const Handle<UI::DragCellUIComponent>& dragged, State::ContainerReference target) const {
    if (!dragged) {
        return;
    }
    const State::SlotReference source = dragged->SlotData().Reference;
    if (CanMoveToContainer(source, target)) {
        Preset::DropOnContainer(playerItems, source, target, registries.Belts);
    }
}

} // namespace Orvane::Client::Inventory
