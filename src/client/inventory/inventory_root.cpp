/*
 * Runs the inventory panel. While an inventory screen is open, a state change makes it ask the
 * move service which bulk moves are possible, store the answers in the internal state and pass
 * data on to the buttons, slot groups, currencies and unit status. Rendering then switches the
 * parts on and off by the active screen and those answers. Gestures and presses return to the
 * handlers bound at creation, which change the containers through SlotMoves, the move service or
 * the containers' own contexts. The bulk buttons act on the stored answers, so what a button shows
 * and what it does come from one value.
 */
#include "client/inventory/inventory_root.h"

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/hud/unit_ui/unit_status_registries.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "client/common/common_buttons.h"
#include "client/inventory/inventory_slot_registries.h"
#include "client/inventory/slot_handling.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "model/battle/player_in_game_state.h"
#include "model/items/active_ui_container_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/screen_state.h"
#include "model/screens/screen_type_extensions.h"
#include "platform/base/exception.h"
#include "platform/canvas/button.h"
#include "rules/containers/inventory_update_contexts.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/move_to_container_service.h"
#include "rules/inventory/preset_moves.h"
#include "rules/inventory/preset_rules.h"
#include "state/containers/container_operations.h"
#include "state/inventory/player_inventory_state.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Inventory {

using Rules::ScreenType;
using State::ContainerMoveType;
using State::ContainerReference;
using namespace Rules::InventoryPresetContainerExtension;

namespace {

constexpr int PocketSlotsCount = State::PlayerInventoryConfig::PocketSlotsCount;
constexpr int BackpackSlotsCount = State::PlayerInventoryConfig::BackpackSlotsCount;

// The switches on the move type return from each case and have no default, so a value they do not
// name ends here; a value of 7 would give "Unknown move type 7".
[[noreturn]] void ThrowUnknownMoveType(ContainerMoveType type) {
    throw ArgumentOutOfRangeException(fmt::format("Unknown move type {0}", static_cast<int>(type)));
}

} // namespace

void InventoryRootUIComponent::OnCreate() {
    // Both buttons can share a handler because OnMoveClicked works out its target from the active
    // screen, not from the button pressed.
    for (const auto& button : {moveButton, equipmentMoveButton}) {
        button->InitState().OnClick = {this, &InventoryRootUIComponent::OnMoveClicked};
    }
    equipmentTakeButton->InitState().OnClick = {this, &InventoryRootUIComponent::OnTakeClicked};
    fillConsumableTakeButton->InitState().OnClick = {this, &InventoryRootUIComponent::OnFillConsumableClick};
    sortButton->InitState().OnClick = {this, &InventoryRootUIComponent::OnSortClick};
    using Root = InventoryRootUIComponent;
    SlotHandling::Bind(groups->InitState(), this,
                       {&Root::OnClick, &Root::OnDoubleClick, &Root::OnDrag, &Root::OnDragEnd, &Root::OnDrop});
    dropZone->InitState().OnDrop = {this, &InventoryRootUIComponent::OnDropZone};
    currencyItemContainerComponent->InitState().OnClick = {this, &InventoryRootUIComponent::OnCurrencyClick};
    shopButton->OnClick.Subscribe(this, &InventoryRootUIComponent::OnShopButtonClicked);
}

void InventoryRootUIComponent::OnDefined() {
    // The input is set here once for the groups; UpdateGroups later changes only the dragged item
    // of the same drag state.
    groups->InitState().DragState.Input = Ref<UI::IScreenInput>(screenInput);
    // Kept in a field so that the updates of the groups pass on the same registries instead of
    // building them anew.
    slotRegistries = InventorySlotRegistries::Make(*itemPreviewRegistries, classConfigRegistry, classVisualRegistry,
                                                   armorRegistry, leaderboardVisualRegistry,
                                                   Handle<Core::ITimeProvider>(timeProvider), screenInput);
}

// Without a screen state the answer is None, so callers can compare it without a null check.
Rules::ScreenType InventoryRootUIComponent::ActiveScreen() const {
    return currentState.ScreenState ? currentState.ScreenState->ActiveScreen : ScreenType::None;
}

bool InventoryRootUIComponent::IsScreenActive() const {
    return Model::ScreenTypeExtensions::IsScreenWithInventory(ActiveScreen());
}

// The flag goes into both the move and the take question, so the two station buttons are judged by
// the same rule.
bool InventoryRootUIComponent::ShouldConsiderSubTypes() const {
    return ActiveScreen() == ScreenType::EquipmentContainer;
}

ContainerReference InventoryRootUIComponent::RightContainer() const {
    return currentState.ActiveUIContainerState ? currentState.ActiveUIContainerState->RightContainer
                                               : ContainerReference();
}

// Items that go to a station go to every station, each taking what those before it have left.
ContainerReference InventoryRootUIComponent::RightContainerForMoves() const {
    // With one station open, a bulk move from the pockets aims at AllEquipment, while taking,
    // double-clicking and dropping on the zone use RightContainer and concern that station alone.
    const ContainerReference right = RightContainer();
    return right.ContainerType == State::ContainerType::Equipment ? ContainerReference::AllEquipment : right;
}

void InventoryRootUIComponent::OnStateChanges() {
    const bool active = IsScreenActive();
    // On other screens nothing is recomputed and the stored answers stay as they were; the next
    // change on an inventory screen replaces them.
    if (active) {
        UpdateMoveButton();
        UpdateTakeButton();
        UpdateFillConsumableButton();
        // The three updates above must run first, since the buttons are given the types that those
        // have just stored.
        for (const auto& button : {moveButton, equipmentMoveButton}) {
            UpdateComponent(button, {.MoveType = internalState.MoveType, .LocalizationProvider = localizationProvider});
        }
        UpdateComponent(equipmentTakeButton,
                        {.MoveType = internalState.TakeType, .LocalizationProvider = localizationProvider});
        // This button has a fixed type; CanFillPreset decides whether it is seen, not what it
        // shows.
        UpdateComponent(fillConsumableTakeButton,
                        {.MoveType = ContainerMoveType::MoveByIdOnly, .LocalizationProvider = localizationProvider});
        // GetGroupsState dereferences the inventory state without a check of its own, so this
        // condition protects it. An inventory with an empty pockets list skips all three updates.
        if (currentState.InventoryState && !currentState.InventoryState->Pockets.Items.empty()) {
            UpdateGroups();
            UpdateCurrencies();
            UpdateUnitStatus();
        }
    }
    if (internalState.IsActive != active) {
        internalState.IsActive = active;
    }
}

void InventoryRootUIComponent::UpdateMoveButton() {
    // The reason is stored beside the type because OnMoveClicked later picks its hint by it.
    const auto [type, reason] = moveToContainerService->GetMoveTypeToContainer(
        ContainerReference::Pockets, RightContainerForMoves(), ShouldConsiderSubTypes());
    internalState.MoveType = type;
    internalState.MoveDenyReasonType = reason;
}

// The question is the reverse of the move's, from the container to the pockets. Only the type is
// kept, since a denied take does nothing and needs no reason.
void InventoryRootUIComponent::UpdateTakeButton() {
    internalState.TakeType =
        moveToContainerService
            ->GetMoveTypeToContainer(RightContainer(), ContainerReference::Pockets, ShouldConsiderSubTypes())
            .first;
}

// Asks whether the container's items can be stacked onto those of the preset. A yes swaps the take
// button for the fill button in OnRender.
void InventoryRootUIComponent::UpdateFillConsumableButton() {
    internalState.CanFillPreset = moveToContainerService->CanStackItems(RightContainer(), ContainerReference::Preset);
}

void InventoryRootUIComponent::UpdateGroups() {
    const auto edit = UpdateComponent(groups);
    edit->PlayerInventory = currentState.InventoryState;
    edit->PlayerConsumableState = currentState.PlayerConsumableState;
    edit->PlayerClassState = currentState.PlayerClassState;
    edit->Registries = slotRegistries;
    edit->Locale = store->Get<Configuration::LocalizationState>()->CurrentLocale;
    edit->GroupsState = GetGroupsState();
    // Null when nothing is being dragged, which also clears the item of a drag that has ended.
    edit->DragState.DraggedItem =
        currentState.DragAndDropState ? currentState.DragAndDropState->DraggedComponent : nullptr;
    edit->SelectedElement = currentState.SelectionState ? currentState.SelectionState->SelectedElement : nullptr;
}

void InventoryRootUIComponent::UpdateCurrencies() {
    // Only the counts are compared, so the configured list is copied on the first pass and the
    // later passes keep the same list, which lets the currency bar see it as unchanged.
    if (currencyIds.Count() != CountOf(currencies)) {
        currencyIds.SetData(currencies);
    }
    const auto edit = UpdateComponent(currencyItemContainerComponent);
    edit->Currency = currentState.CurrencyState;
    edit->Ids = currencyIds;
    edit->ItemVisualRegistry = itemVisualRegistry;
}

void InventoryRootUIComponent::UpdateUnitStatus() {
    // Outside a battle there may be no player or no units. The default id and the default unit
    // stand in, so the status widget still gets a complete state.
    const Relay::NetworkObjectId playerId =
        currentState.PlayerInGameState ? currentState.PlayerInGameState->Id : Relay::NetworkObjectId();
    const Battle::UnitState unit =
        currentState.UnitStates ? currentState.UnitStates->GetOrDefault(playerId) : Battle::UnitState();
    UpdateComponent(unitStatusComponent,
                    unitStatusRegistries->Status(unit, currentState.LeaderboardsState, currentState.PlayerState));
}

// The same list while the backpack's capacity stays, so that the groups see no change.
UI::SharedList<InventoryItemsGroupCurrentState> InventoryRootUIComponent::GetGroupsState() {
    const Rules::GearCapacity backpack =
        Rules::GetBackpackCapacity(*currentState.InventoryState, *backpackRegistry, *itemRegistry);
    // The last condition matters on the first call: the stored capacities start at 0, so a
    // backpack of 0 and 0 would otherwise match and return an empty handle.
    if (backpack.Effective == internalState.AvailableCapacity && backpack.Nominal == internalState.BackpackCapacity &&
        internalState.GroupsState) {
        return internalState.GroupsState;
    }
    // The capacities and the list are stored together, as the check above takes them for a
    // matching set.
    internalState.AvailableCapacity = backpack.Effective;
    internalState.BackpackCapacity = backpack.Nominal;
    // The two groups share one run of slot indices. With 4 pocket slots, for instance, the pockets
    // cover 0 to 3 and the backpack starts at 4. The pockets have one number for all three sizes;
    // the backpack has its effective, nominal and greatest size.
    internalState.GroupsState = UI::SharedList<InventoryItemsGroupCurrentState>(
        {CreateGroup(pocketId, 0, PocketSlotsCount, PocketSlotsCount, PocketSlotsCount),
         CreateGroup(backpackId, PocketSlotsCount, backpack.Effective, backpack.Nominal, BackpackSlotsCount)});
    return internalState.GroupsState;
}

InventoryItemsGroupCurrentState InventoryRootUIComponent::CreateGroup(Core::UILocalizationId groupNameId,
                                                                      int startIndex, int availableCapacity,
                                                                      int capacity, int maxCapacity) {
    return {.GroupNameId = groupNameId,
            .StartIndex = startIndex,
            .MaxCapacity = maxCapacity,
            .AvailableCapacity = availableCapacity,
            .ReadOnlyCapacity = capacity};
}

// The first three flags exclude one another and isOther covers what remains, None included, so
// exactly one of the four holds on a render.
void InventoryRootUIComponent::OnRender() {
    const ScreenType screen = ActiveScreen();
    const bool isPreset = screen == ScreenType::Preset;
    const bool isLoot = screen == ScreenType::BoxContainer || screen == ScreenType::UnitContainer;
    const bool isEquipment = screen == ScreenType::EquipmentContainer;
    const bool isOther = !isPreset && !isLoot && !isEquipment;
    storeButtonRoot->SetActive(isPreset || isOther);
    sortButtonRoot->SetActive(isPreset || isLoot);
    moveButtonRoot->SetActive(isLoot);
    equipmentMoveButtonRoot->SetActive(isEquipment);
    // Take and fill exclude each other: on a station's screen with CanFillPreset set only the fill
    // button shows, and without it only the take button.
    equipmentTakeButtonRoot->SetActive(isEquipment && !internalState.CanFillPreset);
    fillConsumableButtonRoot->SetActive(isEquipment && internalState.CanFillPreset);
    statusRoot->SetActive(isLoot || isEquipment);
    currencyRoot->SetActive(isPreset || isOther);
    viewToggler->SetVisible(internalState.IsActive);
}

// Made anew for each gesture, so that it works with the blockers of the current state; do not keep
// the result across state changes.
SlotMoves InventoryRootUIComponent::Moves() {
    return SlotMoves(*store, *localizationProvider, *playerItems, {*itemRegistry, *backpackRegistry, *beltRegistry},
                     currentState.PlayerBlockersState, cantChangeWeaponWhenActionInProgressId);
}

void InventoryRootUIComponent::OnClick(InventorySlotUIComponent& component) {
    SlotHandling::ShowItemTooltip(*store, component);
}

// Sends the tapped item to the container on the right. The check comes before the contexts are
// opened, so a refused move leaves both containers untouched.
void InventoryRootUIComponent::OnDoubleClick(InventorySlotUIComponent& component) {
    const State::SlotReference source = component.ContainerSlotData().Reference;
    const ContainerReference target = RightContainer();
    if (!Moves().CanMoveToContainer(source, target)) {
        return;
    }
    const Ref<State::IStoreContainerUpdateContext> sourceContext = playerItems->GetContainer(source.Container);
    // Both scopes last until the function returns, so the moves below happen inside them. They end
    // in reverse order, the target before the source, and after the tooltip has been cleared.
    ClosingScope<> sourceScope = sourceContext->DispatchOnClose();
    const Ref<State::IStoreContainerUpdateContext> targetContext = playerItems->GetContainer(target);
    ClosingScope<> targetScope = targetContext->DispatchOnClose();
    switch (ActiveScreen()) {
    case ScreenType::Preset: {
        // Read before the move, because afterwards the slot may be empty or hold the item swapped
        // into it.
        const State::Slot item = State::GetSlot(*sourceContext, source.SlotId);
        State::MoveStackOrSwapItemsToSuitableSlots(*sourceContext, source.SlotId, *targetContext, true);
        // The item's id value is looked up among the belts to tell whether a belt was moved. If
        // so, the preset's belt items are fitted to that belt's capacity, with the source
        // container as the other side of the move.
        if (item && beltRegistry->ContainsKey(Core::BeltId(item->Id.Value))) {
            CompressOrMoveItemsFromBelt(*targetContext, *sourceContext,
                                        beltRegistry->Get(Core::BeltId(item->Id.Value)).Capacity);
        }
        break;
    }
    // Here the item stays where it is and the player gets a hint, even though the check above has
    // passed.
    case ScreenType::UnitContainer:
        ShowHint(impossibleToDoId);
        break;
    default:
        State::MoveStackOrSwapItemsToSuitableSlots(*sourceContext, source.SlotId, *targetContext, true);
        break;
    }
    // Reached from all three branches, the hint included: the tooltip of the tapped item is not
    // left open.
    store->Dispatch(UI::InfoTooltipClearedEvent());
}

void InventoryRootUIComponent::OnDrag(UI::DragCellUIComponent& cell) {
    SlotHandling::BeginDrag(*store, cell);
}

void InventoryRootUIComponent::OnDragEnd(UI::DragCellUIComponent& /*cell*/) {
    SlotHandling::EndDrag(*store);
}

// An item of the preset dropped onto a slot of the pockets must be allowed to leave the preset; the rest may move.
void InventoryRootUIComponent::OnDrop(UI::DropCellUIComponent& dropCell) {
    // The dragged cell is taken from the drag state, as the event itself brings only the cell
    // dropped on.
    Moves().DropOnSlot(SlotHandling::DraggedCell(currentState.DragAndDropState), dropCell,
                       [](const SlotMoves& moves, State::SlotReference source, State::SlotReference target) {
                           // The extra check concerns only items that come out of the preset; a
                           // drag from the pockets gets its yes at once.
                           if (source.Container != ContainerReference::Preset) {
                               return Verdict{.IsAllowed = true};
                           }
                           return CanSetItemFromPreset(moves.PlayerItems(), source.SlotId, target,
                                                       moves.ItemRegistries());
                       });
}

void InventoryRootUIComponent::OnDropZone(UI::DropCellUIComponent& /*dropCell*/) {
    // The zone stands for the whole container on the right, so no slot is named and only the
    // opened container is the target.
    Moves().DropInZone(SlotHandling::DraggedCell(currentState.DragAndDropState), RightContainer());
}

// Carries out the move type stored at the last state change. When nothing can be moved, the press
// still answers with a hint that says why.
void InventoryRootUIComponent::OnMoveClicked() {
    const ContainerReference source = ContainerReference::Pockets;
    const ContainerReference target = RightContainerForMoves();
    switch (internalState.MoveType) {
    case ContainerMoveType::None: {
        using State::ContainerMoveDenyReasonType;
        Core::UILocalizationId hint = impossibleToDoId;
        // With a unit's container open the general hint stays, whatever the reason. Elsewhere a
        // full target or an empty source has its own text, and other reasons keep the general one.
        if (ActiveScreen() != ScreenType::UnitContainer) {
            if (internalState.MoveDenyReasonType == ContainerMoveDenyReasonType::TargetIsFull) {
                hint = containerIsFullId;
            } else if (internalState.MoveDenyReasonType == ContainerMoveDenyReasonType::SourceIsEmpty) {
                hint = inventoryIsEmptyId;
            }
        }
        // With a null action no move is made and only the hint is shown.
        ApplyMoveItems(source, target, nullptr, hint);
        return;
    }
    // Gives no hint, unlike the two partial moves below, which tell the player that items went to
    // the stations.
    case ContainerMoveType::MoveAll:
        ApplyMoveItems(source, target, &Rules::MoveToContainerService::MoveAll, std::nullopt);
        return;
    case ContainerMoveType::MoveByIdAndSubType:
        ApplyMoveItems(source, target, &Rules::MoveToContainerService::MoveSimilarToContainers,
                       movedToEquimentContainersId);
        return;
    case ContainerMoveType::MoveByIdOnly:
        ApplyMoveItems(source, target, &Rules::MoveToContainerService::MoveSameToContainers,
                       movedToEquimentContainersId);
        return;
    }
    ThrowUnknownMoveType(internalState.MoveType);
}

// Mirrors OnMoveClicked with source and target exchanged, but shows no hints: a type of None ends
// the press silently.
void InventoryRootUIComponent::OnTakeClicked() {
    const ContainerReference source = RightContainer();
    const ContainerReference target = ContainerReference::Pockets;
    switch (internalState.TakeType) {
    case ContainerMoveType::None:
        return;
    case ContainerMoveType::MoveAll:
        ApplyMoveItems(source, target, &Rules::MoveToContainerService::MoveAll, std::nullopt);
        return;
    case ContainerMoveType::MoveByIdAndSubType:
        ApplyMoveItems(source, target, &Rules::MoveToContainerService::MoveSimilarToContainers, std::nullopt);
        return;
    case ContainerMoveType::MoveByIdOnly:
        ApplyMoveItems(source, target, &Rules::MoveToContainerService::MoveSameToContainers, std::nullopt);
        return;
    }
    ThrowUnknownMoveType(internalState.TakeType);
}

// Goes from the opened container straight into the preset, without passing through the pockets.
void InventoryRootUIComponent::OnFillConsumableClick() {
    moveToContainerService->FillSameToFullStackToContainers(RightContainer(), ContainerReference::Preset);
}

// Presses alternate between the comparer's order, higher tiers first, and its reverse.
void InventoryRootUIComponent::OnSortClick() {
    // The flag lives in the internal state, so the alternation carries over from one press to the
    // next.
    SlotHandling::SortItems(*Rules::GetPocketsContainer(*playerItems), *itemComparer, internalState.CanSortReverse);
}

void InventoryRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, target.GetRectTransform(), target.GetItem(), {}, false);
}

void InventoryRootUIComponent::OnShopButtonClicked() {
    ShopScreenUtils::OpenShop(*store);
}

// The shared end of the bulk buttons: the action and the hint are each optional. The hint is
// chosen by the caller beforehand and does not depend on how much was moved.
void InventoryRootUIComponent::ApplyMoveItems(ContainerReference source, ContainerReference targets,
                                              MoveAction moveAction, std::optional<Core::UILocalizationId> hint) {
    // The service is dereferenced before the member pointer is applied, as the unary star binds
    // tighter than the operator that calls through the pointer.
    if (moveAction) {
        (*moveToContainerService.*moveAction)(source, targets);
    }
    if (hint) {
        ShowHint(*hint);
    }
}

void InventoryRootUIComponent::ShowHint(Core::UILocalizationId messageId) {
    SlotHandling::ShowHint(*store, *localizationProvider, messageId);
}

} // namespace Orvane::Client::Inventory
