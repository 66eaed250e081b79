/*
 * Looks up a key by name in a table that lists the names in the order of the enumerators, so that
 * a name's index is the key's value. The assertion compares only the counts, so the order has to
 * be kept by hand.
 */
#include "platform/input/key.h"

#include <algorithm>
#include <iterator>

namespace Orvane::Input {
namespace {

// clang-format off
constexpr std::string_view KeyNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Enter", "Escape", "Backspace", "Tab", "Space", "Delete", "Home", "End", "PageUp", "PageDown",
    "Left", "Right", "Up", "Down", "Shift", "Control", "Alt",
    "MouseLeft", "MouseRight", "MouseMiddle",
    "PadSouth", "PadEast", "PadWest", "PadNorth", "PadLeftShoulder", "PadRightShoulder", "PadStart",
};
// clang-format on
static_assert(std::size(KeyNames) == KeyCount);

} // namespace

std::optional<Key> FindKey(std::string_view name) {
    // The match is exact, case included. "1" stands at index 26, after the letters, and gives
    // Key::Digit1.
    const auto* found = std::ranges::find(KeyNames, name);
    if (found == std::end(KeyNames)) {
        return std::nullopt;
    }
    return static_cast<Key>(found - KeyNames);
}

} // namespace Orvane::Input
