#pragma once

#include <functional>
#include <vector>

#include "platform/base/signal.h"
#include "platform/canvas/rect_transform.h"
#include "platform/input/input.h"

namespace Orvane::Battle {

struct JoystickState {
    int TouchId = 0;
    bool Pressed = false;
};

// Follows the one finger (or the mouse) that went down on a control, without the canvas's own pointer events, so that
// several controls are held at once. A second finger on the same control takes over from the first.
class TouchInput {
public:
    TouchInput(Handle<Canvas::RectTransform> inputArea, bool ignoreCanHandleValidation);

    void Enable();
    void Disable();
    bool IsPressed() const { return state.Pressed; }

    // Whether a finger there would reach this control: it is inside the area, nothing that does not take presses
    // covers it, and no window that opens over the control's canvas does.
    bool IsHovered(const Vector2& screenPoint);

    std::function<void(Vector2)> OnPointerDown;
    std::function<void(Vector2)> OnPointerDrag;
    // With whether the finger was let go over the area.
    std::function<void(Vector2, bool)> OnPointerUp;

private:
    void FingerDown(const Input::Touch& touch);
    void FingerMove(const Input::Touch& touch);
    void FingerUp(const Input::Touch& touch);

    Handle<Canvas::RectTransform> inputArea;
    bool ignoreCanHandleValidation = false;
    JoystickState state;
    std::vector<Handle<SceneObject>> hits;
    std::vector<ScopedSubscription> subscriptions;
};

} // namespace Orvane::Battle
