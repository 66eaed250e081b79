#include "battle/render/hud/input/virtual_controls.h"

#include <utility>

#include "battle/render/hud/input/joystick_utils.h"
#include "platform/base/clock.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

namespace {

constexpr Canvas::Anchors Centre = Canvas::Anchors::At(0.5f, 0.5f);

} // namespace

void VirtualJoystick::OnInstantiated() {
    Selectable::OnInstantiated();
    if (background) {
        initialAnchors = background->GetAnchors();
        initialPosition = background->AnchoredPosition();
    }
    touchInput = std::make_unique<TouchInput>(grabArea, false);
    touchInput->OnPointerDown = [this](Vector2 position) { PointerDown(position); };
    touchInput->OnPointerDrag = [this](Vector2 position) { Drag(position); };
    touchInput->OnPointerUp = [this](Vector2, bool) { ResetStick(); };
}

void VirtualJoystick::OnEnabled() {
    Selectable::OnEnabled();
    axisInput.Enable();
    if (touchInput) {
        touchInput->Enable();
    }
}

void VirtualJoystick::OnDisabled() {
    Selectable::OnDisabled();
    axisInput.Disable();
    if (touchInput) {
        touchInput->Disable();
    }
    ResetStick();
}

bool VirtualJoystick::IsWithinReach() const {
    return touchInput && grabArea && touchInput->IsHovered(grabArea->LocalToScreen(grabArea->LocalRect().Center()));
}

void VirtualJoystick::ChangeBlockedState(bool blocked) {
    if (blocked == isBlocked) {
        return;
    }
    isBlocked = blocked;
    if (isBlocked) {
        ResetStick();
    }
}

void VirtualJoystick::PointerDown(const Vector2& position) {
    if (!Accepts()) {
        return;
    }
    if (mode == JoystickMode::Moving && background && grabArea) {
        if (const std::optional<Vector2> local = grabArea->ScreenToLocal(position)) {
            background->SetAnchors(Centre);
            background->SetAnchoredPosition(*local);
        }
    }
    Drag(position);
}

void VirtualJoystick::Drag(const Vector2& position) {
    if (!Accepts() || !background) {
        return;
    }
    UpdateJoystick(position - background->LocalToScreen({0, 0}));
}

void VirtualJoystick::ResetStick() {
    value = {};
    if (background) {
        background->SetAnchors(initialAnchors);
        background->SetAnchoredPosition(initialPosition);
    }
    if (handle) {
        handle->SetAnchoredPosition({0, 0});
    }
}

void VirtualJoystick::UpdateJoystick(const Vector2& displacement) {
    const float limit = HalfSize() * handleLimit;
    if (!(limit > 0)) {
        return;
    }
    const Vector2 clamped = JoystickUtils::ClampDirection(displacement, limit);
    value = JoystickUtils::ValueOf(clamped, zeroSensibilityRadius, minInputMagnitude);
    if (handle) {
        handle->SetAnchoredPosition(clamped * limit);
    }
}

// Keys drive the stick only while no finger holds it, and only while a finger could: a window over the stick that
// takes the screen's presses takes the keys' too.
void VirtualJoystick::OnFrame() {
    if (isBlocked || (touchInput && touchInput->IsPressed())) {
        return;
    }
    if (axisInput.IsPressed()) {
        const Vector2 axes = axisInput.ReadVector();
        if (!IsWithinReach()) {
            if (value != Vector2{}) {
                ResetStick();
            }
        } else if (axes != Vector2{}) {
            UpdateJoystick(axes * HalfSize());
        }
    }
    if (axisInput.WasReleasedThisFrame()) {
        ResetStick();
    }
}

void VirtualButton::OnInstantiated() {
    Selectable::OnInstantiated();
    touchArea = Canvas::RectTransform::Of(Owner());
    touchInput = std::make_unique<TouchInput>(touchArea, ignoreCanHandleValidation);
    touchInput->OnPointerDown = [this](Vector2 position) { PointerDown(position); };
    touchInput->OnPointerDrag = [this](Vector2 position) {
        if (OnPointerDrag) {
            OnPointerDrag(position);
        }
    };
    touchInput->OnPointerUp = [this](Vector2, bool releasedOver) { PointerUp(releasedOver); };
    // The key presses where a finger would, at the middle, and so not through a window that covers the button.
    if (pressAction.IsBound()) {
        const auto centre = [this] { return touchArea->LocalToScreen(touchArea->LocalRect().Center()); };
        actionSubscriptions.emplace_back(pressAction.Started.Subscribe(this, [this, centre] {
            if (touchInput->IsHovered(centre())) {
                PointerDown(centre());
            }
        }));
        actionSubscriptions.emplace_back(pressAction.Performed.Subscribe(this, [this] { PointerUp(true); }));
        actionSubscriptions.emplace_back(pressAction.Canceled.Subscribe(this, [this] { PointerUp(true); }));
    }
}

void VirtualButton::OnEnabled() {
    Selectable::OnEnabled();
    touchInput->Enable();
    pressAction.Enable();
}

// A press still held, by a finger or by the key, is released as the button goes.
void VirtualButton::OnDisabled() {
    Selectable::OnDisabled();
    touchInput->Disable();
    pressAction.Disable();
    longTap.Stop();
    PointerUp(true);
}

void VirtualButton::PointerDown(const Vector2& position) {
    if (!Responds()) {
        return;
    }
    isPressAccepted = true;
    longTapTimer = 0;
    if (HandleLongTap) {
        longTap = WaitForLongTap();
    }
    if (OnPointerDown) {
        OnPointerDown(position);
    }
}

// A press that the button took is released even when the button no longer responds, as when a screen opened over it
// meanwhile: otherwise its owner would hold the press for good. A press it refused has nothing to release.
void VirtualButton::PointerUp(bool releasedOver) {
    if (!std::exchange(isPressAccepted, false)) {
        return;
    }
    longTap.Stop();
    if (OnPointerUp) {
        OnPointerUp(releasedOver);
    }
    Released.Emit(releasedOver);
}

// A press through the key alone holds no touch, and so never becomes a long tap.
Routine VirtualButton::WaitForLongTap() {
    while (IsHeld()) {
        longTapTimer += Clock::DeltaTime();
        if (longTapTimer > LongTapDelay) {
            if (OnLongTap) {
                OnLongTap();
            }
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::VirtualJoystick)
ORVANE_DESCRIBE_HERE(Orvane::Battle::VirtualButton)
