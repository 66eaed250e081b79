#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvane::Input {

// Keys go by their place on the keyboard: W is the key above S in every layout.
// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Enter, Escape, Backspace, Tab, Space, Delete, Home, End, PageUp, PageDown,
    Left, Right, Up, Down, Shift, Control, Alt,
    MouseLeft, MouseRight, MouseMiddle,
    PadSouth, PadEast, PadWest, PadNorth, PadLeftShoulder, PadRightShoulder, PadStart,
};
// clang-format on

constexpr int KeyCount = static_cast<int>(Key::PadStart) + 1;

constexpr bool IsKeyboardKey(Key key) {
    return key < Key::MouseLeft;
}

// The axes of a gamepad's sticks, -1 to 1, right and up positive.
enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY };

constexpr int PadAxisCount = 4;

// By the names above, except that the digits are "1" to "0".
std::optional<Key> FindKey(std::string_view name);

} // namespace Orvane::Input
