/*
 * Passes questions on to the shared InputState, whose touches, keys and typing are renewed at the
 * start of a frame. The spans and pointers given out look into its own vectors, so they are for
 * use within the frame and not for keeping.
 */
#include "platform/input/input.h"

#include "platform/input/input_state.h"

namespace Orvane::Input {
namespace {

InputState& State() {
    return InputState::Get();
}

} // namespace

std::span<const Touch> Touches() {
    return State().Touches;
}

const Touch* FindTouch(int id) {
    return State().FindTouch(id);
}

Signal<const Touch&>& FingerDown() {
    return State().FingerDown;
}

Signal<const Touch&>& FingerMove() {
    return State().FingerMove;
}

Signal<const Touch&>& FingerUp() {
    return State().FingerUp;
}

bool HasMouse() {
    return State().HasMouse;
}

bool HasTouchscreen() {
    return State().HasTouchscreen;
}

Vector2 MousePosition() {
    return State().Mouse;
}

Vector2 MouseScroll() {
    return State().Scroll;
}

// A touch that ends in this frame is still in the list and still counts; LastPointer takes over
// once no touch is left.
Vector2 PointerPosition() {
    return Touches().empty() ? State().LastPointer : Touches().front().Position;
}

bool IsHeld(Key key) {
    return State().Held[static_cast<std::size_t>(key)];
}

bool WasPressed(Key key) {
    return State().Pressed[static_cast<std::size_t>(key)];
}

bool WasReleased(Key key) {
    return State().Released[static_cast<std::size_t>(key)];
}

// Counts on the keyboard keys following one another from Key::A without a gap: the first key that
// is not one of them ends the search.
bool IsAnyKeyHeld() {
    for (Key key = Key::A; IsKeyboardKey(key); key = static_cast<Key>(static_cast<int>(key) + 1)) {
        if (IsHeld(key)) {
            return true;
        }
    }
    return false;
}

float PadValue(PadAxis axis) {
    return State().Pad[static_cast<std::size_t>(axis)];
}

std::span<const Keystroke> Keystrokes() {
    return State().Keystrokes;
}

void SetTextEntry(bool isOn) {
    State().IsTextEntryOn = isOn;
}

bool IsTextEntryOn() {
    return State().IsTextEntryOn;
}

} // namespace Orvane::Input
