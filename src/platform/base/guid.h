#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/text/to_string_formatter.h"

namespace Orvane {

// A 128-bit identifier. The default one is empty (all zeros). Ordered as its text is.
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;

    // Random, from the system's entropy.
    static Guid New();

    // 32 hexadecimal digits of either case, with or without the four hyphens, bare or in {} or ().
    static constexpr std::optional<Guid> TryParse(std::string_view text);

    // Throws FormatException; in a constant expression, a mistyped text does not compile.
    static constexpr Guid Parse(std::string_view text) {
        const auto guid = TryParse(text);
        if (!guid) {
            ThrowMalformed(text);
        }
        return *guid;
    }

    // The binary form is mixed-endian: the first three groups of the text are stored lowest byte first.
    // Throws ArgumentException unless there are 16 bytes.
    static Guid FromBytes(std::span<const std::uint8_t> bytes);
    static Guid FromBytes(std::string_view bytes);
    Bytes ToBytes() const;
    std::string ToByteString() const;

    // Lower case: 36 characters with hyphens, or 32 without.
    std::string ToString() const;
    std::string ToCompactString() const;

    constexpr bool IsEmpty() const { return high == 0 && low == 0; }
    constexpr std::size_t Hash() const { return high * 31 + low; }

    auto operator<=>(const Guid&) const = default;

private:
    [[noreturn]] static void ThrowMalformed(std::string_view text);

    constexpr void Append(unsigned value, int bits) {
        high = high << bits | low >> (64 - bits);
        low = low << bits | value;
    }

    // The digits in the order of the text.
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

constexpr std::optional<Guid> Guid::TryParse(std::string_view text) {
    if ((text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'))) {
        text = text.substr(1, text.size() - 2);
    }
    if (text.size() != 32 && text.size() != 36) {
        return std::nullopt;
    }
    Guid guid;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (text.size() == 36 && (index == 8 || index == 13 || index == 18 || index == 23)) {
            if (character != '-') {
                return std::nullopt;
            }
        } else if (character >= '0' && character <= '9') {
            guid.Append(static_cast<unsigned>(character - '0'), 4);
        } else if (const int lower = character | 0x20; lower >= 'a' && lower <= 'f') {
            guid.Append(static_cast<unsigned>(lower - 'a' + 10), 4);
        } else {
            return std::nullopt;
        }
    }
    return guid;
}

} // namespace Orvane

template <>
struct std::hash<Orvane::Guid> {
    std::size_t operator()(const Orvane::Guid& guid) const { return guid.Hash(); }
};

template <>
struct fmt::formatter<Orvane::Guid> : Orvane::ToStringFormatter {};
