/*
 * Turns text into colours, and colours into bytes and text. TryParse sends what starts with '#' to
 * ParseHex and looks up anything else by its exact, case-sensitive name; unknown text gives
 * nullopt. Both hex writers go through ToBytes and so share its rounding and limits.
 */
#include "platform/base/math/color.h"

#include <charconv>
#include <utility>

namespace Orvane {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"transparent", Colors::Transparent},
    {"black", Colors::Black},
    {"gray", Colors::Gray},
    {"white", Colors::White},
    {"red", Colors::Red},
    {"green", Colors::Green},
    {"blue", Colors::Blue},
    {"yellow", Colors::Yellow},
    {"cyan", Colors::Cyan},
    {"magenta", Colors::Magenta},
    {"orange", Colors::Orange},
};

std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    // Alpha stays 255 when only three channels are given.
    std::array<int, 4> channels{0, 0, 0, 255};
    for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
        const char* first = digits.data() + channel * width;
        std::uint8_t value = 0;
        // Parsing stops at the first character that is no hex digit, so "1G" fails here.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // A single digit is doubled: 8 becomes 0x88, that is 136.
        channels[channel] = width == 1 ? value * 0x11 : value;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

std::optional<Color> Color::TryParse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHex(text.substr(1));
    }
    for (const auto& [name, color] : NamedColors) {
        if (name == text) {
            return color;
        }
    }
    return std::nullopt;
}

std::array<std::uint8_t, 4> Color::ToBytes() const {
    // Saturates: 2.0 gives 255, and a negative channel or a NaN gives 0. A channel of 0.5 is
    // 127.5, a tie that goes to the even 128.
    const auto toByte = [](float channel) { return RoundToInt<std::uint8_t>(channel * 255.0f); };
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

std::string Color::ToHexRgb() const {
    return ToHexRgba().substr(0, 6);
}

std::string Color::ToHexRgba() const {
    // The format applies to each byte in turn, so Orange gives FF8000FF.
    return fmt::format("{:02X}", fmt::join(ToBytes(), ""));
}

} // namespace Orvane

fmt::format_context::iterator fmt::formatter<Orvane::Color>::format(const Orvane::Color& color,
                                                                    fmt::format_context& context) const {
    return fmt::formatter<Orvane::Vector4>::format(color.ToVector(), context);
}
