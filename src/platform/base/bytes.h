#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

// The same memory seen as bytes or as characters, nothing copied or checked; and values compared by their bytes.
namespace Orvane {

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Whether two values hold the same bytes: unlike ==, this tells 0 from -0 and takes a NaN for itself, so a value found
// the same need not be written again. For plain values; padding in one, whose bytes are anyone's, can only make two
// equal values differ.
template <class T>
    requires std::is_standard_layout_v<T>
bool IsSame(const T& one, const T& other) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bytes are what it compares, as said above
    return std::memcmp(&one, &other, sizeof(T)) == 0;
}

} // namespace Orvane
