#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The same memory seen as bytes or as characters; nothing is copied or checked.
namespace Orvane {

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace Orvane
