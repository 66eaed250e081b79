/*
 * Holds a colour as four floats, with arithmetic that treats alpha like the other channels.
 * Nothing in the arithmetic clamps, so results may leave the range from 0 to 1; ToBytes limits
 * them when bytes or hex digits are wanted. The operators +, - and * by a factor are what Lerp
 * (scalar.h) needs to blend two colours.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/math/vector.h"

namespace Orvane {

// Channels run from 0 to 1, or beyond for glowing colours. They are lower-case, like a vector's components.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Zero here makes a default Color transparent black, while the constructor given three
    // channels makes an opaque one.
    float a = 0.0f;

    ORVANE_FIELDS(r, g, b, a)

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color(const Vector4& channels) : Color(channels.x, channels.y, channels.z, channels.w) {}

    // Does not clamp: 510 gives 2.0.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        const auto channel = [](int byte) { return static_cast<float>(byte) / 255.0f; };
        return {channel(red), channel(green), channel(blue), channel(alpha)};
    }

    // Reads RGB, RGBA, RRGGBB or RRGGBBAA after a '#', or a name such as "white".
    static std::optional<Color> TryParse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    std::array<std::uint8_t, 4> ToBytes() const;

    // Upper-case digits without a '#'.
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;

    // Compares the floats exactly, so a colour that went through bytes may differ: Gray is written
    // as 808080, which reads back as 128/255, about 0.502.
    bool operator==(const Color&) const = default;

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }

    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }

    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }

    // Scales the alpha too: White * 0.5f has an alpha of 0.5. WithAlpha sets it back.
    friend constexpr Color operator*(const Color& x, float factor) { return x * Color(factor, factor, factor, factor); }
};

namespace Colors {
inline constexpr Color Transparent{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color White{1.0f, 1.0f, 1.0f};
inline constexpr Color Red{1.0f, 0.0f, 0.0f};
inline constexpr Color Green{0.0f, 1.0f, 0.0f};
inline constexpr Color Blue{0.0f, 0.0f, 1.0f};
inline constexpr Color Yellow{1.0f, 1.0f, 0.0f};
inline constexpr Color Cyan{0.0f, 1.0f, 1.0f};
inline constexpr Color Magenta{1.0f, 0.0f, 1.0f};
inline constexpr Color Orange{1.0f, 0.5f, 0.0f};
} // namespace Colors

} // namespace Orvane

// Defined in the source file, as the quaternion's is (vector.h).
template <>
struct fmt::formatter<Orvane::Color> : fmt::formatter<Orvane::Vector4> {
    // Only the output is replaced; parsing of the format specification is inherited from the
    // vector's formatter.
    fmt::format_context::iterator format(const Orvane::Color& color, fmt::format_context& context) const;
};
