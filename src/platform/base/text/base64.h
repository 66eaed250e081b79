#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

enum class Base64Alphabet { Standard, UrlSafeUnpadded };

std::string ToBase64(std::span<const std::uint8_t> bytes, Base64Alphabet alphabet = Base64Alphabet::Standard);
std::optional<std::vector<std::uint8_t>> TryFromBase64(std::string_view text,
                                                       Base64Alphabet alphabet = Base64Alphabet::Standard);

// Bytes that data holds as one base64 text rather than as a list of numbers.
struct Base64Bytes {
    std::vector<std::uint8_t> Bytes;

    // Throws FormatException.
    static Base64Bytes Parse(std::string_view text);
    std::string ToString() const { return ToBase64(Bytes); }

    bool operator==(const Base64Bytes&) const = default;
};

} // namespace Orvane
