#pragma once

#include "platform/base/math/vector.h"
#include "platform/base/object.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::Canvas {

// A finger is the primary button.
enum class PointerButton { Primary, Secondary, Middle };

// The state of one finger or mouse button. Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    int Id = 0; // that of the touch; 0 for the mouse
    PointerButton Button = PointerButton::Primary;
    Vector2 Position{};
    Vector2 Delta{}; // since the last frame
    Vector2 PressPosition{};
    Vector2 Wheel{}; // notches; away from the player is +y
    // When the press, and then the release, happened (Input::Touch::PressTime), which may be a frame or more before
    // the event is sent.
    double Time = 0;

    Handle<SceneObject> Hit; // the frontmost object under it
    Handle<SceneObject> Pressed;
    // What gets its drag events. A handler may set another object, which then gets the rest of them.
    Handle<SceneObject> Dragged;
    bool IsDragging = false;
    // Whether releasing it can still be a click.
    bool CanClick = false;

    bool IsPrimary() const { return Button == PointerButton::Primary; }
};

// A component gets pointer events by having these interfaces. An event goes to the object that was hit, or else to the
// nearest one above it that has a switched-on handler, and there to every such handler.

// The release comes wherever the pointer is by then, or early, when something else starts to be dragged.
class IPressHandler : public virtual Object {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;
    virtual void OnPointerUp(PointerEvent& /*event*/) {}
};

// A press and a release on the same handler.
class IClickHandler : public virtual Object {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

// Unlike the others, these reach the object that is hit and every one above it.
class IHoverHandler : public virtual Object {
public:
    virtual void OnPointerEnter(PointerEvent& event) = 0;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

class IDragHandler : public virtual Object {
public:
    // At the press, before it is known whether a drag follows.
    virtual void OnDragPossible(PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
};

// A drag ends over it. This comes before the dragged object's OnEndDrag.
class IDropHandler : public virtual Object {
public:
    virtual void OnDrop(PointerEvent& event) = 0;
};

class IWheelHandler : public virtual Object {
public:
    virtual void OnWheel(PointerEvent& event) = 0;
};

// It has the focus from a press on it until a press anywhere else.
class IFocusHandler : public virtual Object {
public:
    virtual void OnFocusGained() = 0;
    virtual void OnFocusLost() = 0;
};

} // namespace Orvane::Canvas
