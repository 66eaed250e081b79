/*
 * Lets a cell's content be dragged as a floating copy. A gesture on a drag cell is first sorted
 * into scrolling, which goes to the scroll rect, or dragging, which is only reported through
 * callbacks. The copy is lifted or destroyed on render, depending on whether `DraggedItem` in the
 * current state is this cell, so whoever feeds that state decides. The combined cell feeds a drop
 * cell and a drag cell, and passes their start and drop events on only where its own state
 * permits.
 */
#include "ui/drag_and_drop/drag_and_drop_cell.h"

#include "platform/animation/tween.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/content/instantiate.h"
#include "platform/render/screen.h"

namespace Orvane::UI {

namespace {

// The order of the canvas that a dragged copy is drawn in: over every screen and window, under the toasts.
constexpr int DraggedCopyOrder = 85;

bool IsRightButton(const Canvas::PointerEvent& event) {
    return event.Button == Canvas::PointerButton::Secondary;
}

} // namespace

void DragCellUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    // Kept once found; a cell that has no parent yet looks again at its next update.
    if (!edit->RootCanvas && Owner().Parent()) {
        edit->RootCanvas = Owner().Parent()->GetComponentInParents<Canvas::UICanvas>(true);
    }
    edit->IsDragged = currentState.DraggedItem == this;
}

// May run twice in one update, when the internal edit of OnStateChanges closes and again after
// that hook, so both branches must bear repeating: a copy that exists is not lifted again.
void DragCellUIComponent::OnRender() {
    if (!internalState.IsDragged) {
        ResetView();
    } else if (!internalState.DraggedContentCopy) {
        LiftCopy();
    }
}

void DragCellUIComponent::ResetView() {
    // The field is emptied along with the destruction, so a further reset finds no copy and the
    // next drag lifts a new one.
    if (const auto copy = std::exchange(internalState.DraggedContentCopy, nullptr)) {
        copy->Owner().Destroy();
    }
    MakeVisible(true);
}

void DragCellUIComponent::LiftCopy() {
    const Handle<Canvas::RectTransform> copy = Instantiate(*draggableContent, internalState.RootCanvas);
    copy->Owner().SetLayer(Owner().Layer());
    copy->SetAnchors(Canvas::Anchors::At(0.5f, 0.5f));
    copy->SetPivot({0.5f, 0.5f});
    copy->SetSize(draggableContent->Size());
    copy->Owner().SetActive(true);

    // The copy is under the pointer, where it would take the drop itself.
    const auto group = copy->GetComponent<Canvas::CanvasGroup>();
    (group ? group : copy->Owner().AddComponent<Canvas::CanvasGroup>())->SetBlocksPointer(false);
    // It is drawn over every screen it may be dragged across, such as the loadout beside the pockets, whose canvas
    // stands above the pockets' own.
    auto canvas = copy->GetComponent<Canvas::UICanvas>();
    if (!canvas) {
        canvas = copy->Owner().AddComponent<Canvas::UICanvas>();
    }
    canvas->SetSortingOrder(DraggedCopyOrder);
    canvas->SetTakesPointer(false);

    // MoveCopy reads this field, so it is set first. The direct write runs no hook.
    internalState.DraggedContentCopy = copy;
    MoveCopy();
    MakeVisible(false);
    Animation::Tween::Scale(copy, targetSize, resizeTime, Animation::Ease::Linear);
}

void DragCellUIComponent::MoveCopy() {
    // The cell's centre stands in if the input writes no position.
    Vector2 pointer = GetRect().LocalToScreen(GetRect().LocalRect().Center());
    currentState.Input->GetInputPosition2D(0, pointer);
    const Vector2 place = internalState.RootCanvas->GetRect().ScreenToLocal(pointer).value_or(pointer);
    internalState.DraggedContentCopy->SetLocalPosition(Vector3(place, 0));
}

bool DragCellUIComponent::IsScrollGesture(const Canvas::PointerEvent& event) const {
    const auto& scroll = currentState.ScrollRect;
    // Content no taller than the viewport has nowhere to scroll, so the gesture stays a drag.
    if (!scroll || scroll->Content()->Height() <= scroll->Viewport().Height()) {
        return false;
    }
    // At 200 dpi a delta of (4, -30) becomes (0.02, 0.15) inches, which is a scroll only if 0.02
    // is below `xScrollSens` and 0.15 above `yScrollSens`.
    const Vector2 inches = glm::abs(event.Delta) / Render::Screen::Dpi();
    return inches.x < xScrollSens && inches.y > yScrollSens;
}

void DragCellUIComponent::OnBeginDrag(Canvas::PointerEvent& event) {
    // Decided once per gesture: OnDrag and OnEndDrag go by the flag, so that whoever got the start
    // also gets the end.
    internalState.IsScrolling = IsScrollGesture(event);
    if (internalState.IsScrolling) {
        // It gets the rest of the gesture itself, so that it is let go even if this cell is switched off meanwhile.
        event.Dragged = &currentState.ScrollRect->Owner();
        currentState.ScrollRect->OnBeginDrag(event);
    } else if (!IsRightButton(event)) {
        currentState.OnDragStartEvent(*this);
    }
}

void DragCellUIComponent::OnDrag(Canvas::PointerEvent& event) {
    if (internalState.IsScrolling) {
        currentState.ScrollRect->OnDrag(event);
    } else if (!IsRightButton(event) && internalState.DraggedContentCopy) {
        MoveCopy();
    }
}

void DragCellUIComponent::OnEndDrag(Canvas::PointerEvent& event) {
    if (internalState.IsScrolling) {
        currentState.ScrollRect->OnEndDrag(event);
    } else if (!IsRightButton(event)) {
        currentState.OnDragEndEvent(*this);
    }
}

void DragAndDropCellUIComponent::OnStateChanges() {
    const DragCellCurrentState& drag = currentState.DragState;
    UpdateComponent(dropCell,
                    {.SlotData = currentState.SlotData, .OnDrop = {this, &DragAndDropCellUIComponent::OnDrop}});
    // Only the input, the scroll rect and the dragged item come from `DragState`. The callbacks
    // are this cell's own, so that `CanDrag` is asked before a start is passed on.
    UpdateComponent(dragCell, {.SlotData = currentState.SlotData,
                               .Input = drag.Input,
                               .ScrollRect = drag.ScrollRect,
                               .DraggedItem = drag.DraggedItem,
                               .OnDragStartEvent = {this, &DragAndDropCellUIComponent::OnDragStart},
                               .OnDragEndEvent = {this, &DragAndDropCellUIComponent::OnDragEnd}});
}

void DragAndDropCellUIComponent::OnDragStart(DragCellUIComponent& cell) {
    if (currentState.CanDrag) {
        currentState.Events.OnDragStart(cell);
    }
}

void DragAndDropCellUIComponent::OnDrop(DropCellUIComponent& cell) {
    if (currentState.CanDrop) {
        currentState.Events.OnDrop(cell);
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::DragCellUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::DropCellUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::DragAndDropCellUIComponent)
