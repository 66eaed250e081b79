#include "client/container_screens/location_container_root.h"

#include <algorithm>

#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/vfx/config/loot_vfx_registries.h"
#include "client/common/common_buttons.h"
#include "client/inventory/drag_and_drop_utils.h"
#include "client/inventory/inventory_slot_registries.h"
#include "client/inventory/slot_handling.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/localization/localization_provider.h"
#include "core/content/content_extensions.h"
#include "core/numbers/numbers_utils.h"
#include "model/items/active_ui_container_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/inventory_selection_state.h"
#include "model/locations/location_state_provider.h"
#include "model/locations/runtime_location_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/sprite.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/looting_behavior_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/inventory/item_comparer.h"
#include "rules/inventory/move_to_container_service.h"
#include "rules/inventory/preset_moves.h"
#include "rules/locations/location_registry.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"
#include "state/equipment/equipments_customization_state.h"
#include "state/equipment/equipments_state.h"
#include "state/locations/locations_state.h"
#include "state/player/player_location_state.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"
#include "ui/input/screen_input.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ContainerScreens {
namespace {

// Longer than a player takes to tap a cross that has just gone, shorter than one takes to choose something else.
constexpr double ClosedPanelShieldSeconds = 0.5;
// A panel that Take all emptied goes without being asked to: the player's next tap, still aimed at it, comes later
// than one after a close of their own (0.8 s in play). What opens over its place meanwhile, such as a chest's window,
// takes taps at once all the same.
constexpr double EmptiedPanelShieldSeconds = 1.5;

} // namespace

using Rules::MoveItemsBehaviour;
using State::ContainerMoveDenyReasonType;
using State::ContainerMoveType;
using State::ContainerReference;

void LocationContainerRootUIComponent::OnCreate() {
    {
        using Root = LocationContainerRootUIComponent;
        Inventory::InventorySlotsContainerCurrentState& state = slots->InitState();
        state.Capacity = VisibleSlotsCount;
        Inventory::SlotHandling::Bind(
            state, this, {&Root::OnClick, &Root::OnDoubleClick, &Root::OnDrag, &Root::OnDragEnd, &Root::OnDrop});
        state.IsRareIndicatorActiveDelegate = {
            {this, [this](const std::optional<State::Item>& item) { return IsRareIndicatorActiveDelegate(item); }}};
    }
    dropZone->InitState().OnDrop = {this, &LocationContainerRootUIComponent::OnDropZone};
    if (moveButton) {
        moveButton->InitState().OnClick = {this, &LocationContainerRootUIComponent::OnMoveClick};
    }
    sortButton->InitState().OnClick = {this, &LocationContainerRootUIComponent::OnSortClick};
    closeButton->OnClick.Subscribe(this, &LocationContainerRootUIComponent::Back);
}

void LocationContainerRootUIComponent::OnDefined() {
    slots->InitState().DragState.Input = Ref<UI::IScreenInput>(screenInput);
    slotRegistries = Inventory::InventorySlotRegistries::Make(
        *itemPreviewRegistries, classConfigRegistry, classVisualRegistry, armorRegistry, leaderboardVisualRegistry,
        Handle<Core::ITimeProvider>(timeProvider), screenInput);
}

ContainerReference LocationContainerRootUIComponent::RightContainer() const {
    return currentState.ActiveUIContainerState ? currentState.ActiveUIContainerState->RightContainer
                                               : ContainerReference();
}

ContainerReference LocationContainerRootUIComponent::LeftContainer() const {
    return currentState.ActiveUIContainerState ? currentState.ActiveUIContainerState->LeftContainer
                                               : ContainerReference::Pockets;
}

// A location's containers are made with 32-bit ids, so the reference's id fits the key.
Core::ContainerSlotsConfigId LocationContainerRootUIComponent::GetSlotsConfigId() const {
    return location->ContainerSlotsConfigIds.At(static_cast<int>(RightContainer().Id));
}

bool LocationContainerRootUIComponent::IsRareIndicatorActiveDelegate(const std::optional<State::Item>&) const {
    return false;
}

void LocationContainerRootUIComponent::OnStateChanges() {
    const Rules::ScreenType active =
        currentState.ScreenState ? currentState.ScreenState->ActiveScreen : Rules::ScreenType::None;
    const bool isOwnScreen = active == ScreenType();
    if (isOwnScreen) {
        CreateSlots();
        if (!internalState.IsActive) {
            LoadIconsBeforeShowing();
        }
        const bool isEmpty = std::ranges::none_of(
            slotStates->Elements, [](const auto& slot) { return slot.Item.has_value() && slot.Item->Id.Value != 0; });
        if (!internalState.CanSetItem && isEmpty) {
            Close(EmptiedPanelShieldSeconds);
            return;
        }
        {
            const auto edit = UpdateComponent(slots);
            edit->ContainerRevision = ++internalState.ContainerRevision;
            edit->AvailableCapacity = VisibleSlotsCount;
            edit->SlotsState = internalState.Slots;
            edit->SelectedElement =
                currentState.SelectionState ? currentState.SelectionState->SelectedElement : nullptr;
            edit->DragState.DraggedItem =
                currentState.DragAndDropState ? currentState.DragAndDropState->DraggedComponent : nullptr;
            edit->GlobalConsumableCooldownState = currentState.PlayerConsumableState
                                                      ? currentState.PlayerConsumableState->ConsumableCooldown()
                                                      : Battle::CooldownState{};
            edit->PlayerClassState = currentState.PlayerClassState;
            edit->Registries = slotRegistries;
        }
        if (moveButton) {
            CalculateMoveType();
            UpdateComponent(moveButton,
                            {.MoveType = internalState.MoveType, .LocalizationProvider = localizationProvider});
        }
    }
    if (internalState.IsActive != isOwnScreen) {
        internalState.IsActive = isOwnScreen;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isOwnScreen, *store);
    }
}

// Always 30 slots: those past the configuration's count take nothing, and a container that takes nothing back offers
// only the slots that still hold something.
void LocationContainerRootUIComponent::CreateSlots() {
    const Rules::ContainerSlotsEntry& config = containerSlotsConfigRegistry->Get(GetSlotsConfigId());
    internalState.SlotsCount = config.SlotsCount;
    internalState.CanSetItem = config.CanSetItem;
    const ContainerReference right = RightContainer();
    const State::SlotList& items = playerItems->GetItems(right);
    std::vector<Inventory::InventorySlotCurrentState>& states = slotStates->Elements;
    states.resize(VisibleSlotsCount);
    for (int index = 0; index < VisibleSlotsCount; ++index) {
        const std::size_t at = static_cast<std::size_t>(index);
        const std::optional<State::Item> item = at < items.size() ? items[at] : std::nullopt;
        const bool available = config.CanSetItem ? index < config.SlotsCount : item.has_value();
        states[at] = {.IsAvailable = available,
                      .IsReadOnly = false,
                      .Item = item,
                      .SlotData = {.Reference = {.Container = right, .SlotId = static_cast<std::uint16_t>(index)}}};
    }
    if (!internalState.Slots) {
        internalState.Slots = UI::SharedList<Inventory::InventorySlotCurrentState>::Within(*slotStates, states);
    }
}

// An icon that has not been loaded before comes a dispatcher turn after its slot asks for it, and the frame that loads
// it is a long one: shown at once, the screen stood with blank slots for that while. So the view waits for the icons of
// the items it opens on, and shows them all from its first frame.
void LocationContainerRootUIComponent::LoadIconsBeforeShowing() {
    const std::uint64_t current = ++opening;
    iconLoadsPending = 0;
    internalState.AreIconsLoading = false;
    for (const Inventory::InventorySlotCurrentState& slot : slotStates->Elements) {
        const Rules::ItemVisualEntry* visual =
            slot.Item && slot.Item->Id.Value != 0 ? itemVisualRegistry->TryGet(slot.Item->Id) : nullptr;
        if (!visual) {
            continue;
        }
        const AssetReference& icon = visual->GetByRank(slot.Item->Rank).Icon;
        if (!Core::ContentExtensions::IsKeyValid(icon)) {
            continue;
        }
        const LoadHandle<Render::Sprite> load = Core::ContentExtensions::LoadAssetSafeWithGCAsync<Render::Sprite>(icon);
        if (load.IsDone()) {
            continue;
        }
        ++iconLoadsPending;
        internalState.AreIconsLoading = true;
        load.OnCompleted({this, [this, current] {
                              if (current == opening && --iconLoadsPending == 0) {
                                  UpdateInternalState()->AreIconsLoading = false;
                              }
                          }});
    }
}

void LocationContainerRootUIComponent::CalculateMoveType() {
    const ContainerReference right = RightContainer();
    if (lootingBehaviorConfig->GetSingleton().MoveAll == MoveItemsBehaviour::FillPresetPocketFirst) {
        const auto toPreset = moveToContainerService->GetMoveTypeToContainer(right, ContainerReference::Preset, false);
        if (toPreset.first != ContainerMoveType::None) {
            std::tie(internalState.MoveType, internalState.MoveDenyReasonType) = toPreset;
            return;
        }
    }
    std::tie(internalState.MoveType, internalState.MoveDenyReasonType) =
        moveToContainerService->GetMoveTypeToContainer(right, LeftContainer(), false);
}

void LocationContainerRootUIComponent::OnMoveClick() {
    if (internalState.MoveType == ContainerMoveType::None) {
        if (internalState.MoveDenyReasonType == ContainerMoveDenyReasonType::TargetIsFull) {
            ShowHint(inventoryIsFullId);
        } else if (internalState.MoveDenyReasonType == ContainerMoveDenyReasonType::SourceIsEmpty) {
            ShowHint(containerIsEmptyId);
        } else {
            ShowHint(impossibleToDoId);
        }
        return;
    }
    const ContainerReference right = RightContainer();
    if (lootingBehaviorConfig->GetSingleton().MoveAll == MoveItemsBehaviour::FillPresetPocketFirst) {
        const Ref<State::IStoreContainerUpdateContext> source = playerItems->GetContainer(right);
        ClosingScope<> sourceScope = source->DispatchOnClose();
        const Ref<State::IStoreContainerUpdateContext> preset = Rules::GetPresetContainer(*playerItems);
        ClosingScope<> presetScope = preset->DispatchOnClose();
        State::MoveAllItemsTo(*source, *preset);
    }
    switch (internalState.MoveType) {
    case ContainerMoveType::MoveByIdOnly:
        moveToContainerService->MoveSameToContainers(right, LeftContainer());
        break;
    case ContainerMoveType::MoveByIdAndSubType:
        moveToContainerService->MoveSimilarToContainers(right, LeftContainer());
        break;
    case ContainerMoveType::MoveAll:
        moveToContainerService->MoveAll(right, LeftContainer());
        break;
    case ContainerMoveType::None:
        break;
    }
}

// Presses alternate between the comparer's order, higher tiers first, and its reverse; the items close up from slot 0.
void LocationContainerRootUIComponent::OnSortClick() {
    Inventory::SlotHandling::SortItems(*playerItems->GetContainer(RightContainer()), *comparer,
                                       internalState.CanSortReverse);
}

void LocationContainerRootUIComponent::OnClick(Inventory::InventorySlotUIComponent& slot) {
    Inventory::SlotHandling::ShowItemTooltip(*store, slot);
}

// What does not fit stays in the container, with a hint when the pockets have no room for any of it.
void LocationContainerRootUIComponent::OnDoubleClick(Inventory::InventorySlotUIComponent& slot) {
    if (!slot.Item() || slot.Item()->Id.Value == 0) {
        return;
    }
    const std::uint16_t slotId = slot.ContainerSlotData().Reference.SlotId;
    const Ref<State::IStoreContainerUpdateContext> source = playerItems->GetContainer(RightContainer());
    if (lootingBehaviorConfig->GetSingleton().DoubleClick == MoveItemsBehaviour::FillPresetPocketFirst) {
        const Ref<State::IStoreContainerUpdateContext> preset = Rules::GetPresetContainer(*playerItems);
        if (Rules::InventoryPresetContainerExtension::TryFillPresetSlot(*source, slotId, *preset, *itemRegistry)) {
            source->Dispatch();
            preset->Dispatch();
            return;
        }
    }
    ClosingScope<> sourceScope = source->DispatchOnClose();
    const State::Slot item = State::GetSlot(*source, slotId);
    if (item) {
        const Ref<State::IStoreContainerUpdateContext> pockets = Rules::GetPocketsContainer(*playerItems);
        ClosingScope<> pocketsScope = pockets->DispatchOnClose();
        State::MoveStackOrSwapItemsToSuitableSlots(*source, slotId, *pockets, false);
        std::uint32_t moved = 0;
        for (const State::Item& added : State::ConvertAddEventsToItems(*pockets)) {
            moved += added.Count;
        }
        if (moved < item->Count && !State::HasSpaceForAnyItem(*pockets, *item)) {
            ShowHint(inventoryIsFullId);
        }
    }
    store->Dispatch(UI::InfoTooltipClearedEvent());
}

void LocationContainerRootUIComponent::OnDrag(UI::DragCellUIComponent& cell) {
    Inventory::SlotHandling::BeginDrag(*store, cell);
}

void LocationContainerRootUIComponent::OnDragEnd(UI::DragCellUIComponent&) {
    Inventory::SlotHandling::EndDrag(*store);
}

void LocationContainerRootUIComponent::OnDrop(UI::DropCellUIComponent& cell) {
    if (currentState.DragAndDropState) {
        DragAndDropUtils::DropTo(*playerItems, *currentState.DragAndDropState, cell, *beltRegistry);
    }
}

// A cell dropped beside the container goes to the pockets.
void LocationContainerRootUIComponent::OnDropZone(UI::DropCellUIComponent&) {
    DragAndDropUtils::OnDropInZone(*playerItems, Inventory::SlotHandling::DraggedCell(currentState.DragAndDropState),
                                   ContainerReference::Pockets, *beltRegistry);
}

void LocationContainerRootUIComponent::Back() {
    Close(ClosedPanelShieldSeconds);
}

void LocationContainerRootUIComponent::Close(double shieldSeconds) {
    // The panel goes at once, also when Take all empties it: for a moment a tap where it lay reaches nothing under it,
    // so that one meant for its cross does not open the minimap that lies there.
    if (viewToggler->IsVisible() && closeButton && closeButton->Owner().Parent()) {
        Canvas::Pointers::Shield(closeButton->Owner().Parent()->GetComponent<Canvas::RectTransform>(), shieldSeconds);
    }
    store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = 0, .UnitTypeId = {}});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

void LocationContainerRootUIComponent::OnRender() {
    const Rules::ScreenType active =
        currentState.ScreenState ? currentState.ScreenState->ActiveScreen : Rules::ScreenType::None;
    viewToggler->SetVisible(IsRootActive(active) && !internalState.AreIconsLoading);
    if (!internalState.IsActive) {
        return;
    }
    const auto [label, tier] = GetLabelAndTier();
    tierRoot->SetActive(tier > 0);
    tierText->SetText(Core::NumbersUtils::ToRoman(tier));
    labelText->SetText(label);
}

void LocationContainerRootUIComponent::ShowHint(Core::UILocalizationId messageId) {
    Inventory::SlotHandling::ShowHint(*store, *localizationProvider, messageId);
}

// Each of the two shows on its own screen only: shown on both, the remains' panel covered the box's with its label
// and with slots that it does not fill there.
bool BoxContainerRootUIComponent::IsRootActive(Rules::ScreenType screenType) const {
    return screenType == Rules::ScreenType::BoxContainer;
}

// The box keeps track of where and what it shows; its label is the one set in the scene, with no tier.
std::pair<std::string, int> BoxContainerRootUIComponent::GetLabelAndTier() {
    const Core::LocationId current =
        currentState.PlayerLocationState ? currentState.PlayerLocationState->CurrentLocationId : Core::LocationId();
    if (current != locationId || !locationEntry) {
        locationId = current;
        locationEntry = locationRegistry->TryGet(current);
    }
    interactableId =
        currentState.InteractableObjectSelection ? currentState.InteractableObjectSelection->InteractableObjectId : 0;
    return {labelId != Core::UILocalizationId() ? localizationProvider->GetLocalizedString(labelId) : std::string(), 0};
}

bool UnitContainerRootUIComponent::IsRootActive(Rules::ScreenType screenType) const {
    return screenType == Rules::ScreenType::UnitContainer;
}

std::pair<std::string, int> UnitContainerRootUIComponent::GetLabelAndTier() {
    return {localizationProvider->GetLocalizedString(labelId), 0};
}

// An item is rare in a unit's remains when a loot effect of that unit's kind names it among its rare items.
bool UnitContainerRootUIComponent::IsRareIndicatorActiveDelegate(const std::optional<State::Item>& item) const {
    if (!item) {
        return false;
    }
    const Core::UnitTypeId unitType = currentState.InteractableObjectSelection
                                          ? currentState.InteractableObjectSelection->UnitTypeId
                                          : Core::UnitTypeId();
    for (const auto& [effectId, restriction] : *unitTypeLootVFXRestrictionRegistry) {
        if (restriction.UnitTypeId != unitType) {
            continue;
        }
        const Battle::ItemDropLootVFXConfigEntry* drops = itemDropLootVFXConfigRegistry->TryGet(effectId);
        if (drops && std::ranges::find(drops->RareItemIds, item->Id) != drops->RareItemIds.end()) {
            return true;
        }
    }
    return false;
}

} // namespace Orvane::Client::ContainerScreens
