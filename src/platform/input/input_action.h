#pragma once

#include <string>
#include <vector>

#include "platform/base/math/vector.h"
#include "platform/base/signal.h"
#include "platform/input/key.h"

namespace Orvane::Input {

// A button, an axis or a 2D axis, as a field of a component. Data gives its bindings as words, of which the one that
// is pushed furthest counts:
//
//     "Space PadSouth"          keys (key.h)
//     "A/D PadLeftX"            an axis: a negative and a positive key, or an axis of a stick
//     "A/D/S/W PadLeftStick"    a 2D axis: left, right, down and up, or a stick
//     "PointerPress"            the first touch, or the mouse as one
//     "PointerPosition"         where that is, in screen pixels
//     "OnRelease"               not a binding: Performed comes with the release, in place of Canceled
//
// An action does nothing until it is enabled. A copy has the bindings and nothing else.
class InputAction {
public:
    InputAction() = default;
    InputAction(const InputAction& other) { *this = other; }
    InputAction& operator=(const InputAction& other);
    ~InputAction();

    // Throws FormatException for a word that means nothing.
    static InputAction Parse(std::string_view text);
    std::string ToString() const { return text; }
    bool IsBound() const { return !bindings.empty(); }

    void Enable();
    // An action that is pressed is cancelled.
    void Disable();
    bool IsEnabled() const { return isEnabled; }

    bool IsPressed() const { return isPressed; }
    bool WasPressedThisFrame() const { return isPressed && hasChanged; }
    bool WasReleasedThisFrame() const { return !isPressed && hasChanged; }
    float ReadAxis() const { return value.x; }
    Vector2 ReadVector() const { return value; }

    Signal<> Started;   // it was pressed
    Signal<> Performed; // after Started, and whenever the value changes while it is pressed
    Signal<> Canceled;  // it was let go

    // Reads the value of every enabled action, then raises their signals.
    static void UpdateAll();

private:
    struct Binding {
        enum class Source : std::uint8_t { Keys, Pad, PointerPress, PointerPosition };

        static Binding Parse(std::string_view word);
        Vector2 Read() const;

        Source From = Source::Keys;
        std::vector<Key> Keys{};
        std::vector<PadAxis> Axes{};
    };

    void Sample();
    void Announce();
    // Whether Performed is raised in this frame.
    bool IsDue() const;
    void Unlist();

    std::string text;
    std::vector<Binding> bindings;
    bool performsOnRelease = false;

    bool isEnabled = false;
    bool isPressed = false;
    bool hasStarted = false; // as far as the listeners know
    bool hasChanged = false; // isPressed, in this frame
    bool hasMoved = false;   // value, in this frame
    Vector2 value{};
};

} // namespace Orvane::Input
