/*
 * Turns a pointer drag or a pair of axis actions into one input vector, with a smoothed copy that
 * turns towards it each frame. The two sources exclude each other: a press or drag switches the
 * polling of the axes off and the release switches it on again. Init must run before use, and
 * every release goes through the chain of Up overrides, which puts the handle and a moved
 * background back before the flags are set.
 */
#include "battle/render/hud/input/aim_joysticks.h"

#include <cmath>

#include "battle/render/hud/input/joystick_utils.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

namespace {

// Turns the direction by at most maxRadians and takes the target's length at once.
Vector2 RotateTowards(const Vector2& current, const Vector2& target, float maxRadians) {
    const float currentLength = Length(current);
    const float targetLength = Length(target);
    // A vector of almost no length has no direction to turn from or to, so the target is taken at
    // once; a released stick therefore drops to zero without a glide.
    if (currentLength < 1e-5f || targetLength < 1e-5f) {
        return target;
    }
    const Vector2 from = current / currentLength;
    const Vector2 to = target / targetLength;
    // Rounding can push the dot product slightly past 1, where acos gives NaN, hence the clamp.
    const float angle = std::acos(Clamp(from.x * to.x + from.y * to.y, -1.0f, 1.0f));
    if (angle <= maxRadians) {
        return target;
    }
    // The sign of the cross product picks the shorter way round: from (1, 0) to (0, 1) it is 1, a
    // positive turn.
    const float turn = from.x * to.y - from.y * to.x < 0 ? -maxRadians : maxRadians;
    const Vector2 turned{from.x * std::cos(turn) - from.y * std::sin(turn),
                         from.x * std::sin(turn) + from.y * std::cos(turn)};
    return turned * targetLength;
}

} // namespace

void JoystickBase::Init() {
    snapSpeed = maxInputSnapSpeed;
    isInited = true;
}

void JoystickBase::ResetStick(bool hasTarget) {
    TouchUp = false;
    Tap = false;
    snapSpeed = hasTarget ? minInputSnapSpeed : maxInputSnapSpeed;
}

void JoystickBase::ForceStopDrag() {
    // A null event marks a release without a pointer: the state is reset but onPointerUp is not
    // emitted.
    Up(nullptr);
    OnFrame();
    smoothedInputVector = {};
}

void JoystickBase::OnPointerDown(Canvas::PointerEvent& event) {
    Down(event);
}

void JoystickBase::OnPointerUp(Canvas::PointerEvent& event) {
    Up(&event);
}

void JoystickBase::OnDrag(Canvas::PointerEvent& event) {
    Drag(event);
}

void JoystickBase::Down(const Canvas::PointerEvent&) {}

void JoystickBase::Up(const Canvas::PointerEvent* event) {
    enableUpdateInput = true;
    TouchUp = true;
    // With tapFramesCount at 10 and a press in frame 100, a release in frame 110 is still a tap
    // and one in frame 111 is not.
    Tap = tapFramesCount >= Clock::FrameCount() - beginFrame;
    Draged = false;
    if (event) {
        onPointerUp.Emit(*event);
    }
}

void JoystickBase::Drag(const Canvas::PointerEvent&) {
    enableUpdateInput = false;
    onPointerDrag.Emit(smoothedInputVector);
}

void JoystickBase::UpdateJoystick(const Vector2& displacement) {
    const float limit = HalfSize() * handleLimit;
    // Written as a negation so that NaN is turned away along with zero and negative limits.
    if (!(limit > 0)) {
        return;
    }
    const Vector2 clamped = JoystickUtils::ClampDirection(displacement, limit);
    inputVector = JoystickUtils::ValueOf(clamped, zeroSensibilityRadius, minInputMagnitude);
    if (handle) {
        // The clamped vector is a fraction of the limit, so it is scaled back to place the handle.
        handle->SetAnchoredPosition(clamped * limit);
    }
}

void JoystickBase::OnFrame() {
    // Smoothing runs before the polling, so a polled deflection reaches the smoothed vector one
    // frame later.
    smoothedInputVector = RotateTowards(smoothedInputVector, inputVector, Clock::SmoothDeltaTime() * snapSpeed);
    if (enableUpdateInput) {
        UpdateInput();
    }
}

void JoystickBase::OnDisabled() {
    // A joystick disabled before its Init has no drag to stop.
    if (isInited) {
        ForceStopDrag();
    }
}

void FixedJoystick::Init() {
    JoystickBase::Init();
    horizontalAxisAction.Enable();
    verticalAxisAction.Enable();
}

void FixedJoystick::Down(const Canvas::PointerEvent& event) {
    canTouchUp = false;
    enableUpdateInput = false;
    beginFrame = Clock::FrameCount();
    Draged = true;
    // The press is handled as a first drag, so touching off the centre deflects the stick at once.
    Drag(event);
}

void FixedJoystick::Up(const Canvas::PointerEvent* event) {
    canTouchUp = false;
    inputVector = {};
    if (handle) {
        handle->SetAnchoredPosition({0, 0});
    }
    JoystickBase::Up(event);
}

void FixedJoystick::Drag(const Canvas::PointerEvent& event) {
    if (background) {
        UpdateJoystick(event.Position - background->LocalToScreen({0, 0}));
    }
    JoystickBase::Drag(event);
}

// A pad at rest after a deflection counts as a release, once.
void FixedJoystick::UpdateInput() {
    // Scaled to a displacement like that of a drag, so that both sources share the limits and dead
    // zone in UpdateJoystick.
    const float horizontal = horizontalAxisAction.ReadAxis() * HalfSize();
    const float vertical = verticalAxisAction.ReadAxis() * HalfSize();
    if (Max(std::abs(horizontal), std::abs(vertical)) <= 0.001f) {
        Draged = false;
        // Set by the last deflection and cleared here, so a pad left at rest does not raise
        // TouchUp again each frame.
        if (canTouchUp) {
            canTouchUp = false;
            TouchUp = true;
        }
    } else {
        canTouchUp = true;
        Draged = true;
    }
    UpdateJoystick({horizontal, vertical});
}

void MovingJoystick::Init() {
    if (background) {
        // The home placement is recorded before the first press can move the background; Up
        // restores it.
        initialAnchors = background->GetAnchors();
        initialPosition = background->AnchoredPosition();
    }
    FixedJoystick::Init();
}

void MovingJoystick::Down(const Canvas::PointerEvent& event) {
    if (background && joystickArea) {
        if (const std::optional<Vector2> local = joystickArea->ScreenToLocal(event.Position)) {
            // The anchors go first, as the anchored position is counted from them.
            background->SetAnchors(Canvas::Anchors::At(0.5f, 0.5f));
            background->SetAnchoredPosition(*local);
        }
    }
    // Called after the move, because its drag measures the press from where the background now
    // stands.
    FixedJoystick::Down(event);
}

void MovingJoystick::Up(const Canvas::PointerEvent* event) {
    if (background) {
        background->SetAnchors(initialAnchors);
        background->SetAnchoredPosition(initialPosition);
    }
    FixedJoystick::Up(event);
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::FixedJoystick)
ORVANE_DESCRIBE_HERE(Orvane::Battle::MovingJoystick)
