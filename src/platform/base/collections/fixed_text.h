#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/text/to_string_formatter.h"
#include "platform/base/text/unicode.h"

namespace Orvane {

// A trivially copyable UTF-8 text that occupies `Bytes` bytes, its length and a closing zero included.
// A longer text is cut between two characters.
template <std::size_t Bytes>
class FixedText {
public:
    static constexpr std::size_t Capacity = Bytes - sizeof(std::uint16_t) - 1;

    constexpr FixedText() = default;

    FixedText(std::string_view text) {
        length = static_cast<std::uint16_t>(CutToBytes(text, Capacity).copy(characters.data(), Capacity));
    }

    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}
    FixedText(const char* text) : FixedText(std::string_view(text)) {}

    static FixedText Parse(std::string_view text) { return text; }

    constexpr std::string_view View() const { return {characters.data(), length}; }
    std::string ToString() const { return std::string(View()); }
    std::size_t Hash() const { return std::hash<std::string_view>{}(View()); }

    constexpr std::size_t size() const { return length; }
    constexpr bool empty() const { return length == 0; }

    bool operator==(const FixedText&) const = default;

private:
    std::uint16_t length = 0;
    std::array<char, Capacity + 1> characters{};
};

using FixedString128Bytes = FixedText<128>;

} // namespace Orvane

template <std::size_t Bytes>
struct fmt::formatter<Orvane::FixedText<Bytes>> : Orvane::ToStringFormatter {};
