#pragma once

#include <span>
#include <string>

#include "platform/base/math/vector.h"
#include "platform/base/signal.h"
#include "platform/input/key.h"

// What the player is doing in this frame, as of the phase EarlyUpdate. Positions are screen pixels from the bottom left
// corner.
namespace Orvane::Input {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

// The mouse with its left button down is this touch; fingers count from 1.
constexpr int MouseTouchId = 0;

// A touch is seen for at least two frames: however quick a tap is, it begins in one and ends in a later one.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{};
    Vector2 Delta{}; // since the last frame
    Vector2 StartPosition{};
    // When it was pressed, and when it was lifted: the moments at which they happened, which may lie a frame or more
    // before the frame that takes them in, on the scale of Clock::PreciseRealTime.
    double PressTime = 0;
    double ReleaseTime = 0;

    bool IsInProgress() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Canceled; }
};

// Oldest first, including those that end in this frame.
std::span<const Touch> Touches();
// Null when there is no such touch.
const Touch* FindTouch(int id);

// Raised at the start of the frame, once the state is up to date. FingerUp is raised for a cancelled touch too.
Signal<const Touch&>& FingerDown();
Signal<const Touch&>& FingerMove();
Signal<const Touch&>& FingerUp();

// Whether one has been used since the start.
bool HasMouse();
bool HasTouchscreen();

Vector2 MousePosition();
// Notches of the wheel in this frame; away from the player is +y.
Vector2 MouseScroll();
// The oldest touch, or else where the mouse is or the last touch ended.
Vector2 PointerPosition();

// A key that went down and up within one frame counts as pressed and released, and not as held.
bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
// Of the keyboard.
bool IsAnyKeyHeld();
float PadValue(PadAxis axis);

// One step of typing: either UTF-8 text, or a key going down or repeating, with the modifiers held as it went down. A
// quick Ctrl+A can press and release both keys within one frame, in which Control no longer counts as held.
struct Keystroke {
    std::string Text;
    std::optional<Input::Key> Key;
    bool WithControl = false;
    bool WithShift = false;
};

// This frame's steps, in order.
std::span<const Keystroke> Keystrokes();

// On while a text field has the focus: it brings up the on-screen keyboard, and keeps keys from firing actions.
void SetTextEntry(bool isOn);
bool IsTextEntryOn();

} // namespace Orvane::Input
