/*
 * Adds reports of presses, releases, long taps and clicks without an exit to a plain button. While
 * the button is held, enter and exit only update isPointerOver and are kept from the base class;
 * the release then passes on an exit that is still due. A press also starts the wait for a long
 * tap, which the release stops.
 */
#include "ui/buttons/pressed_button.h"

#include "platform/base/types/type_of.h"

namespace Orvane::UI {

using Canvas::PointerEvent;

PressedButton::PressedButton() {
    OnClick.Subscribe(this, [this] {
        if (isOnClickWithoutExitAvailable) {
            OnClickWithoutExit.Emit();
        }
    });
}

void PressedButton::OnPointerDown(PointerEvent& event) {
    if (!IsInteractable()) {
        return;
    }
    Button::OnPointerDown(event);
    isHeld = isOnClickWithoutExitAvailable = true;
    // A second press without a release between them starts the wait afresh, so the two cannot both
    // report a long tap.
    longTap.Stop();
    if (handleLongTap) {
        longTap = WaitForLongTap();
    }
    PointerDown.Emit(event);
}

void PressedButton::OnPointerUp(PointerEvent& event) {
    Button::OnPointerUp(event);
    longTap.Stop();
    // The exit was held back while the button was pressed.
    if (std::exchange(isHeld, false) && !isPointerOver) {
        Button::OnPointerExit(event);
    }
    PointerUp.Emit(event);
}

void PressedButton::OnPointerEnter(PointerEvent& event) {
    if (!isHeld) {
        Button::OnPointerEnter(event);
    }
    isPointerOver = true;
}

void PressedButton::OnPointerExit(PointerEvent& event) {
    if (!isHeld) {
        Button::OnPointerExit(event);
    }
    // Coming back over the button does not restore the second mark. After press, exit, return and
    // release, a click still raises OnClick but not OnClickWithoutExit.
    isPointerOver = isOnClickWithoutExitAvailable = false;
}

void PressedButton::OnShortcutPressed() {
    // Listeners get the centre of the button as both positions. The base class sees no press here,
    // so the button is not held.
    PointerEvent event{.Position = GetRect().LocalToScreen(GetRect().LocalRect().Center())};
    event.PressPosition = event.Position;
    PointerDown.Emit(event);
    PointerUp.Emit(event);
    Click();
}

void PressedButton::OnStateChanged(Canvas::SelectionState state, bool isInstant) {
    Button::OnStateChanged(state, isInstant);
    OnStateTransition.Emit(state);
}

// Neither the release nor the exit reaches a button that is switched off.
void PressedButton::OnDisabled() {
    isHeld = isPointerOver = false;
    Button::OnDisabled();
}

Routine PressedButton::WaitForLongTap() {
    co_await Delay(longTapDelay);
    OnLongTap.Emit();
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::PressedButton)
