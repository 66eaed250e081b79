#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/scroll_view.h"
#include "ui/core/ui_component.h"
#include "ui/drag_and_drop/container_slot_ui_data.h"
#include "ui/input/screen_input.h"

namespace Orvane::UI {

class DragCellUIComponent;
class DropCellUIComponent;

using DragCallback = Callback<void(DragCellUIComponent&)>;
using DropCallback = Callback<void(DropCellUIComponent&)>;

struct DragCellCurrentState {
    ContainerSlotUIData SlotData;
    Ref<IScreenInput> Input;
    // The scroll view around it, if there is one.
    Handle<Canvas::ScrollView> ScrollRect;
    Handle<DragCellUIComponent> DraggedItem;
    DragCallback OnDragStartEvent;
    DragCallback OnDragEndEvent;
};

struct DragCellInternalState {
    bool IsDragged = false;
    Handle<Canvas::RectTransform> DraggedContentCopy;
    Handle<Canvas::UICanvas> RootCanvas;
    bool IsScrolling = false;
};

// The part of a slot that can be dragged. While it is the DraggedItem, a larger copy of its content follows the
// pointer. A quick vertical swipe goes to the scroll view instead. Its object needs a graphic to be hit by.
class DragCellUIComponent final : public UIComponent<DragCellCurrentState, DragCellInternalState>,
                                  public Canvas::IDragHandler {
public:
    const ContainerSlotUIData& SlotData() const { return currentState.SlotData; }
    void MakeVisible(bool isVisible) { hideContent->SetAlpha(isVisible ? 1 : 0); }

    void OnBeginDrag(Canvas::PointerEvent& event) override;
    void OnDrag(Canvas::PointerEvent& event) override;
    void OnEndDrag(Canvas::PointerEvent& event) override;

private:
    void OnStateChanges() override;
    void OnRender() override;
    void OnDisabled() override { UpdateInternalState()->IsDragged = false; }

    bool IsScrollGesture(const Canvas::PointerEvent& event) const;
    void LiftCopy();
    void MoveCopy();
    void ResetView();

    Handle<Canvas::RectTransform> draggableContent;
    Handle<Canvas::CanvasGroup> hideContent;
    float targetSize = 1.2f;
    float resizeTime = 0.1f;
    // In inches, for the first step of a gesture: one that goes less far sideways and further up or down is a scroll.
    float xScrollSens = 0.25f;
    float yScrollSens = 0.16f;

    ORVANE_FIELDS(draggableContent, hideContent, targetSize, resizeTime, xScrollSens, yScrollSens)
};

struct DropCellCurrentState {
    ContainerSlotUIData SlotData;
    DropCallback OnDrop;
};

// The part of a slot that takes a drop.
class DropCellUIComponent final : public UIComponent<DropCellCurrentState>, public Canvas::IDropHandler {
public:
    const ContainerSlotUIData& SlotData() const { return currentState.SlotData; }

    void OnDrop(Canvas::PointerEvent& /*event*/) override { currentState.OnDrop(*this); }
};

// Unlike other callbacks in a state, these are compared.
struct DragAndDropEvents {
    DragCallback OnDragStart;
    DragCallback OnDragEnd;
    DropCallback OnDrop;

    bool operator==(const DragAndDropEvents&) const = default;
};

struct DragAndDropCellCurrentState {
    bool CanDrag = false;
    bool CanDrop = false;
    ContainerSlotUIData SlotData;
    DragCellCurrentState DragState;
    DragAndDropEvents Events;
    Ref<IScreenInput> ScreenInput;
};

// A slot with both parts. The end of a drag is reported even when its start was not allowed.
class DragAndDropCellUIComponent final : public UIComponent<DragAndDropCellCurrentState> {
    void OnStateChanges() override;
    void OnDragStart(DragCellUIComponent& cell);
    void OnDragEnd(DragCellUIComponent& cell) { currentState.Events.OnDragEnd(cell); }
    void OnDrop(DropCellUIComponent& cell);

    Handle<DropCellUIComponent> dropCell;
    Handle<DragCellUIComponent> dragCell;

    ORVANE_FIELDS(dropCell, dragCell)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::DragCellUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::DropCellUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::DragAndDropCellUIComponent)
