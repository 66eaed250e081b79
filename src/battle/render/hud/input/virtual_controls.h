#pragma once

#include <functional>
#include <memory>

#include "battle/render/hud/input/touch_input.h"
#include "platform/base/signal.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/selectable.h"
#include "platform/input/input_action.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {

enum class JoystickMode { Fixed, Moving };
ORVANE_ENUM(JoystickMode, Fixed, Moving)

// The stick that walks the player. In Moving mode its base jumps to where the finger lands. Keys (or a pad) drive it
// through `axisInput` while no finger holds it.
class VirtualJoystick final : public Canvas::Selectable {
public:
    // Length 0 to 1.
    Vector2 Value() const { return value; }

    void ChangeBlockedState(bool isBlocked);

private:
    void OnInstantiated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    bool Accepts() const { return !isBlocked && IsSwitchedOn() && IsInteractable(); }
    // Whether a finger put on the middle of the stick would reach it.
    bool IsWithinReach() const;
    void PointerDown(const Vector2& position);
    void Drag(const Vector2& position);
    void ResetStick();
    void UpdateJoystick(const Vector2& displacement);
    float HalfSize() const { return background ? background->SizeDelta().x * 0.5f : 0; }

    float handleLimit = 1;
    float zeroSensibilityRadius = 0;
    float minInputMagnitude = 0;
    Handle<Canvas::RectTransform> background;
    Handle<Canvas::RectTransform> handle;
    JoystickMode mode = JoystickMode::Fixed;
    Handle<Canvas::RectTransform> grabArea;
    Input::InputAction axisInput;

    Canvas::Anchors initialAnchors;
    Vector2 initialPosition{};
    bool isBlocked = false;
    Vector2 value{};
    std::unique_ptr<TouchInput> touchInput;

    ORVANE_FIELDS(handleLimit, zeroSensibilityRadius, minInputMagnitude, background, handle, mode, grabArea, axisInput)
};

// A button that can be held while the stick is: attack, skills, quick slots. A key can press it too.
class VirtualButton final : public Canvas::Selectable {
public:
    std::function<void(Vector2)> OnPointerDown;
    std::function<void(bool)> OnPointerUp;
    std::function<void()> OnLongTap;
    std::function<void(Vector2)> OnPointerDrag;
    // Beside the owner's OnPointerUp, for those that only watch the button: whether the finger was still over it.
    Signal<bool> Released;
    bool HandleLongTap = false;
    float LongTapDelay = 0.33f;

    bool IsHeld() const { return touchInput && touchInput->IsPressed(); }

private:
    void OnInstantiated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void PointerDown(const Vector2& position);
    void PointerUp(bool releasedOver);
    Routine WaitForLongTap();

    Input::InputAction pressAction;
    bool ignoreCanHandleValidation = false;

    // Its own rectangle, where a finger presses it.
    Handle<Canvas::RectTransform> touchArea;
    std::unique_ptr<TouchInput> touchInput;
    // Between a press that it took and the release of that press.
    bool isPressAccepted = false;
    float longTapTimer = 0;
    Routine longTap;
    std::vector<ScopedSubscription> actionSubscriptions;

    ORVANE_FIELDS(pressAction, ignoreCanHandleValidation)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::VirtualJoystick)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::VirtualButton)
