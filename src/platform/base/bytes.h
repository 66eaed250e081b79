#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

// The same memory seen as bytes or as characters; nothing is copied or checked.
namespace Orvane {

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Whether two values hold the same bytes: unlike ==, this tells 0 from -0 and takes a NaN for itself. For types without
// padding.
template <class T>
    requires std::is_standard_layout_v<T>
bool IsSame(const T& one, const T& other) {
    return std::memcmp(&one, &other, sizeof(T)) == 0;
}

} // namespace Orvane
