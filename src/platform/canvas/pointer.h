#pragma once

#include <vector>

#include "platform/canvas/pointer_event.h"

namespace Orvane::Canvas {

// One finger or mouse button from press to release, and the events that it sends on the way.
class Pointer {
public:
    Pointer(int id, PointerButton button, bool hovers) : event{.Id = id, .Button = button}, hovers(hovers) {}

    int Id() const { return event.Id; }
    bool IsDown() const { return isDown; }

    // Once a frame, before the others.
    void MoveTo(const Vector2& position);
    // `at` is when it happened (Input::Touch::PressTime).
    void Press(double at);
    // A release that is not deliberate is no click and no drop.
    void Release(bool isDeliberate, double at);
    void TurnWheel(const Vector2& notches);
    // The finger is off the screen.
    void Leave();

private:
    void Drag();
    void Hover(const Handle<SceneObject>& object);

    PointerEvent event;
    bool hovers;
    bool isDown = false;
    Handle<SceneObject> clickTarget;
    std::vector<Handle<SceneObject>> hovered; // the object under it, and all above that
};

} // namespace Orvane::Canvas
