/*
 * Declares three sticks, each built on the one before: the first takes canvas presses and drags
 * and keeps a smoothed vector, the second adds two input actions, and the third adds an area and a
 * remembered resting place. The protected virtual Down, Up, Drag and UpdateInput are the points
 * where the later sticks change behaviour. Readers poll Value and the flags, or subscribe to the
 * two signals.
 */
#pragma once

#include "core/container/object_component.h"
#include "platform/base/signal.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/pointer_event.h"
#include "platform/canvas/rect_transform.h"
#include "platform/input/input_action.h"

namespace Orvane::Battle {

// A stick that takes the canvas's own pointer events, with a smoothed value and tap detection: the skill buttons aim
// with it.
class JoystickBase : public ObjectComponent, public Canvas::IPressHandler, public Canvas::IDragHandler {
public:
    // Gives the smoothed vector, which is kept apart from inputVector and so may differ from it.
    Vector2 Value() const { return smoothedInputVector; }

    bool TouchUp = false;
    bool Draged = false;
    bool Tap = false;
    Signal<Vector2> onPointerDrag;
    Signal<const Canvas::PointerEvent&> onPointerUp;

    void ResetStick(bool hasTarget);
    void ForceStopDrag();

    void OnPointerDown(Canvas::PointerEvent& event) override;
    void OnPointerUp(Canvas::PointerEvent& event) override;
    void OnDrag(Canvas::PointerEvent& event) override;

protected:
    void Init() override;
    virtual void Down(const Canvas::PointerEvent& event);
    // Takes a pointer where Down and Drag take references, so an override must be ready for null.
    virtual void Up(const Canvas::PointerEvent* event);
    virtual void Drag(const Canvas::PointerEvent& event);
    virtual void UpdateInput() {}

    void UpdateJoystick(const Vector2& displacement);
    // Half the width alone, the height plays no part: a width of 200 gives 100. It is zero without
    // a background, so check it before dividing by it.
    float HalfSize() const { return background ? background->SizeDelta().x * 0.5f : 0; }

    float handleLimit = 1;
    float zeroSensibilityRadius = 0;
    float minInputMagnitude = 0;
    float minInputSnapSpeed = 10;
    float maxInputSnapSpeed = 1e8f;
    int tapFramesCount = 3;
    Handle<Canvas::RectTransform> background;
    Handle<Canvas::RectTransform> handle;

    bool enableUpdateInput = true;
    Vector2 smoothedInputVector{};
    Vector2 inputVector{};
    float snapSpeed = 0;
    int beginFrame = 0;
    bool isInited = false;

private:
    void OnFrame() override;
    void OnDisabled() override;

    // Lists the settings and the two rectangles; run-time state such as inputVector and beginFrame
    // stays out.
    ORVANE_FIELDS(handleLimit, zeroSensibilityRadius, minInputMagnitude, minInputSnapSpeed, maxInputSnapSpeed,
                  tapFramesCount, background, handle)
};

// Also driven by two axes of keys or a pad.
class FixedJoystick : public JoystickBase {
protected:
    void Init() override;
    void Down(const Canvas::PointerEvent& event) override;
    void Up(const Canvas::PointerEvent* event) override;
    void Drag(const Canvas::PointerEvent& event) override;
    void UpdateInput() override;

    Input::InputAction horizontalAxisAction;
    Input::InputAction verticalAxisAction;
    bool canTouchUp = false;

    ORVANE_FIELDS(horizontalAxisAction, verticalAxisAction)
};

// Its base jumps under the finger within its area, and goes back when let go.
class MovingJoystick final : public FixedJoystick {
    void Init() override;
    void Down(const Canvas::PointerEvent& event) override;
    void Up(const Canvas::PointerEvent* event) override;

    Handle<Canvas::RectTransform> joystickArea;
    // Kept together with initialPosition, since an anchored position means a place only relative
    // to its anchors.
    Canvas::Anchors initialAnchors;
    Vector2 initialPosition{};

    ORVANE_FIELDS(joystickArea)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::FixedJoystick)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::MovingJoystick)
