/*
 * Turns primary pointer clicks and shortcut keys into button clicks and toggle flips. For a button
 * both paths meet in Click, which asks Responds() before it raises OnClick. The shortcut listens
 * only between OnEnabled and OnDisabled, and all buttons share one frame stamp.
 */
#include "platform/canvas/button.h"

#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/canvas/pointers.h"

namespace Orvane::Canvas {
namespace {

// A key that closes one window must not go on to close the window that this uncovers.
struct LastShortcut {
    int Frame = 0;
};

} // namespace

Button::Button() {
    shortcut.Performed.Subscribe(this, &Button::OnShortcut);
}

void Button::Click() {
    if (Responds()) {
        OnClick.Emit();
    }
}

void Button::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary()) {
        Click();
    }
}

void Button::OnEnabled() {
    Selectable::OnEnabled();
    if (shortcut.IsBound()) {
        shortcut.Enable();
    }
}

void Button::OnDisabled() {
    shortcut.Disable();
    Selectable::OnDisabled();
}

void Button::OnShortcut() {
    const auto hit = Pointers::FrontmostAt(GetRect().LocalToScreen(GetRect().LocalRect().Center()));
    // The frame is stamped last, so a press that fails an earlier test does not use it up. Once
    // one button has stamped frame 120, a second shortcut in frame 120 does nothing.
    if (hit && hit->IsWithin(Owner()) && IsInteractable() &&
        Change(ProcessState::Get<LastShortcut>().Frame, Clock::FrameCount())) {
        OnShortcutPressed();
    }
}

void Toggle::SetOn(bool value) {
    if (isOn != value) {
        // State and marks change first, so listeners of OnChanged already read the new value from
        // IsOn().
        SetOnSilently(value);
        OnChanged.Emit(value);
    }
}

void Toggle::SetOnSilently(bool value) {
    isOn = value;
    if (onMark) {
        onMark->SetActive(value);
    }
    if (offMark) {
        offMark->SetActive(!value);
    }
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary() && Responds()) {
        SetOn(!isOn);
    }
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    // Brings the marks in line with isOn without raising OnChanged.
    SetOnSilently(isOn);
}

} // namespace Orvane::Canvas
