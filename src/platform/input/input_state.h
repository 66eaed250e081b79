#pragma once

#include <array>
#include <bitset>
#include <variant>
#include <vector>

#include "platform/input/input.h"

namespace Orvane::Input {

// What stands behind input.h and feed.h: the queue of events, and the state they add up to.
struct InputState {
    struct TouchEvent {
        int Id;
        TouchPhase Phase;
        Vector2 Position{}; // not used when the touch ends
        double At = 0;      // when it happened; see Touch::PressTime
    };
    struct KeyEvent {
        Input::Key Key;
        bool IsDown;
        double At = 0;
    };
    struct MouseEvent {
        Vector2 Position;
    };
    struct ScrollEvent {
        Vector2 Notches;
    };
    struct PadEvent {
        PadAxis Axis;
        float Value;
    };
    struct ReleaseAllEvent {};
    using Event = std::variant<TouchEvent, KeyEvent, MouseEvent, ScrollEvent, PadEvent, Keystroke, ReleaseAllEvent>;

    InputState();
    static InputState& Get();

    Touch* FindTouch(int id);

    std::vector<Event> Queue;

    std::vector<Touch> Touches;
    std::bitset<KeyCount> Held;
    std::bitset<KeyCount> Pressed;
    std::bitset<KeyCount> Released;
    std::array<float, PadAxisCount> Pad{};
    std::vector<Keystroke> Keystrokes;
    Vector2 Mouse{};
    Vector2 Scroll{};
    Vector2 LastPointer{};
    bool HasMouse = false;
    bool HasTouchscreen = false;
    bool IsTextEntryOn = false;

    Signal<> Polling;
    Signal<const Touch&> FingerDown;
    Signal<const Touch&> FingerMove;
    Signal<const Touch&> FingerUp;

private:
    void BeginFrame();
    // Forgets what lasts one frame, and takes in as much of the queue as fits into the new one.
    void Advance();
    void Announce(const Touch& touch) const;

    // Each returns false for an event that has to wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const MouseEvent& event);
    bool Apply(const ScrollEvent& event);
    bool Apply(const PadEvent& event);
    bool Apply(const Keystroke& event);
    bool Apply(const ReleaseAllEvent& event);

    ScopedSubscription everyFrame;
};

} // namespace Orvane::Input
