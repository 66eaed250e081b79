#pragma once

#include <span>
#include <vector>

#include "platform/base/log.h"
#include "platform/canvas/pointer_event.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Canvas {
class RectTransform;
}

// Turns touches and the mouse into the events of pointer_event.h.
namespace Orvane::Canvas::Pointers {

// Replaces the content of `hits` by the objects under a point of the screen, the frontmost first.
void Raycast(const Vector2& screenPoint, std::vector<Handle<SceneObject>>& hits);
// Empty when nothing on any canvas is there.
Handle<SceneObject> FrontmostAt(const Vector2& screenPoint);
// Whether `object` stands on a canvas drawn after every part of `other`'s: one of a higher order, as a window that
// opens over the others has. Objects of one canvas, or of canvases of one order, are not told apart.
bool IsDrawnInFrontOf(const SceneObject& object, const SceneObject& other);

// How far a pointer moves, in pixels, before it drags.
float DragThreshold();

// The controls that the player's last press acted on: the one pressed and, once a drag ends, the one it was dropped on;
// what the screens' short notes keep out from over. A handle whose object is gone is empty.
std::span<const Handle<SceneObject>> ActedOn();
// For the pointers: a primary press that begins acting on `pressed`, and a drop on `dropped` that ends it.
void BeginActingOn(const Handle<SceneObject>& pressed);
void AddActedOn(const Handle<SceneObject>& dropped);
// For a moment after a window went, a press where it lay reaches nothing that lay under it: a tap meant for the
// window, on its cross or on a button that had just gone with it, would otherwise land there. The area is read when a
// press comes, so it is the window's own rectangle, active or not; a shield that has run out or whose area is gone
// is forgotten. The shield gives way to what opens over the area in that moment: a press on a canvas drawn in front of
// the area's, or on the area shown again, goes through at once.
void Shield(const Handle<RectTransform>& area, double seconds);
// Whether a press at this point of the screen, now, on `hit` (the frontmost object there, or nothing) is held back by
// a shield.
bool IsShielded(const Vector2& screenPoint, const Handle<SceneObject>& hit);
// The same for a press on what is frontmost at the point.
bool IsShielded(const Vector2& screenPoint);

const Handle<SceneObject>& Focused();
void SetFocus(const Handle<SceneObject>& object);

// For the frame loop.
void Update();

// Whether the object itself has a switched-on handler of this kind.
template <class Handler>
bool Handles(const SceneObject& object) {
    for (const Ref<Component>& component : object.Components()) {
        if (component->IsSwitchedOn() && dynamic_cast<Handler*>(component.Get())) {
            return true;
        }
    }
    return false;
}

// The nearest object with such a handler, from this one upwards; empty when there is none.
template <class Handler>
Handle<SceneObject> FindHandler(Handle<SceneObject> object) {
    while (object && !Handles<Handler>(*object)) {
        object = object->Parent();
    }
    return object ? object : nullptr;
}

// Calls every switched-on handler on an object, if there is one. What a handler throws is logged.
// To pass an event on: Send(FindHandler<IDragHandler>(Owner().Parent()), &IDragHandler::OnDrag, event).
template <class Handler, class... Args>
void Send(const Handle<SceneObject>& object, void (Handler::*method)(Args&...), Args&... args) {
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        const Ref<Component> component = object->Components()[index];
        if (auto* handler = component->IsSwitchedOn() ? dynamic_cast<Handler*>(component.Get()) : nullptr) {
            Log::Guarded([&] { (handler->*method)(args...); });
        }
    }
}

} // namespace Orvane::Canvas::Pointers
