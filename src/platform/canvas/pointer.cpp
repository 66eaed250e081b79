/*
 * Turns the moves, presses and releases of one pointer into handler calls. MoveTo refreshes the
 * position and the hit object, which Press, Release and TurnWheel then read, so it has to run
 * before them. The targets found at the press stay in `event` and `clickTarget` until the release,
 * which resets the event for the next press.
 */
#include "platform/canvas/pointer.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/canvas/pointers.h"

namespace Orvane::Canvas {

using Pointers::FindHandler;
using Pointers::Send;

void Pointer::MoveTo(const Vector2& position) {
    // A pointer that is up reports no movement, so the first move after a release carries no jump.
    event.Delta = isDown ? position - event.Position : Vector2();
    event.Position = position;
    event.Hit = Pointers::FrontmostAt(position);
    if (hovers) {
        Hover(event.Hit);
    }
    if (event.Dragged && event.Delta != Vector2()) {
        Drag();
    }
}

void Pointer::Press(double at) {
    // Ends a press that is still down, so that its handlers get their release and end of drag
    // before new targets replace them.
    Release(false, at);
    isDown = true;
    event.Time = at;
    event.PressPosition = event.Position;
    event.CanClick = true;
    if (Pointers::IsShielded(event.Position, event.Hit)) {
        // Down and up on nothing: no press, click, drag or change of focus.
        clickTarget = nullptr;
        event.Dragged = nullptr;
        event.Pressed = nullptr;
        event.CanClick = false;
        return;
    }
    clickTarget = FindHandler<IClickHandler>(event.Hit);
    event.Dragged = FindHandler<IDragHandler>(event.Hit);
    event.Pressed = FindHandler<IPressHandler>(event.Hit);
    if (!event.Pressed) {
        // An object that takes clicks but no presses still counts as pressed, which lets it be
        // recorded as acted on.
        event.Pressed = clickTarget;
    }

    if (event.IsPrimary()) {
        // A press on nothing that takes focus passes an empty handle, which clears the focus.
        Pointers::SetFocus(FindHandler<IFocusHandler>(event.Hit));
        Pointers::BeginActingOn(event.Pressed ? event.Pressed : event.Dragged);
    }
    Send(event.Pressed, &IPressHandler::OnPointerDown, event);
    Send(event.Dragged, &IDragHandler::OnDragPossible, event);
}

void Pointer::Drag() {
    if (!event.IsDragging) {
        // The distance counts from the press, not from the last frame, so slow movement adds up.
        // With a threshold of 10, a move of 6 pixels does nothing, and one of 12 sends OnBeginDrag
        // and OnDrag together.
        if (Distance(event.Position, event.PressPosition) < Pointers::DragThreshold()) {
            return;
        }
        event.IsDragging = true;
        Send(event.Dragged, &IDragHandler::OnBeginDrag, event);
        // Read after OnBeginDrag, which may hand the drag to another object. A button inside a
        // dragged list loses its click here.
        event.CanClick = clickTarget == event.Dragged;
        if (event.Pressed != event.Dragged) {
            // Emptying Pressed keeps Release from sending a second OnPointerUp.
            Send(std::exchange(event.Pressed, nullptr), &IPressHandler::OnPointerUp, event);
        }
    }
    Send(event.Dragged, &IDragHandler::OnDrag, event);
}

void Pointer::Release(bool isDeliberate, double at) {
    if (!std::exchange(isDown, false)) {
        return;
    }
    event.Time = at;
    Send(event.Pressed, &IPressHandler::OnPointerUp, event);
    // The click handler under the pointer now must be the one found at the press. A click rules
    // out a drop.
    if (isDeliberate && event.CanClick && clickTarget && clickTarget == FindHandler<IClickHandler>(event.Hit)) {
        Send(clickTarget, &IClickHandler::OnPointerClick, event);
    } else if (isDeliberate && event.IsDragging) {
        const Handle<SceneObject> dropped = FindHandler<IDropHandler>(event.Hit);
        if (event.IsPrimary()) {
            Pointers::AddActedOn(dropped);
        }
        Send(dropped, &IDropHandler::OnDrop, event);
    }
    if (event.IsDragging) {
        Send(event.Dragged, &IDragHandler::OnEndDrag, event);
    }
    event = {.Id = event.Id, .Button = event.Button, .Position = event.Position, .Hit = event.Hit};
}

void Pointer::TurnWheel(const Vector2& notches) {
    event.Wheel = notches;
    Send(FindHandler<IWheelHandler>(event.Hit), &IWheelHandler::OnWheel, event);
    // Cleared so that later events do not carry old notches.
    event.Wheel = {};
}

void Pointer::Leave() {
    Release(false, Clock::PreciseRealTime());
    Hover(nullptr);
}

// Objects that still contain the new one stay hovered: moving between two buttons of one panel
// sends exit and enter to the buttons, not to the panel. Exits go out before enters.
void Pointer::Hover(const Handle<SceneObject>& object) {
    std::erase_if(hovered, [&](const Handle<SceneObject>& former) {
        const bool hasLeft = !former || !object || !object->IsWithin(*former);
        if (hasLeft) {
            Send(former, &IHoverHandler::OnPointerExit, event);
        }
        return hasLeft;
    });
    // `under` is tested again after the call, since a handler may have destroyed the object.
    for (Handle<SceneObject> under = object; under; under = under ? under->Parent() : nullptr) {
        if (std::ranges::find(hovered, under) == hovered.end()) {
            hovered.push_back(under);
            Send(under, &IHoverHandler::OnPointerEnter, event);
        }
    }
}

} // namespace Orvane::Canvas
