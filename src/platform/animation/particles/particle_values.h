#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math/color.h"
#include "platform/base/outline.h"

// The settings of a particle system that a blueprint gives as a short text.
namespace Orvane::Animation {

// A colour to be drawn between two, written "#f80..yellow", or a fixed one.
struct ColorRange {
    ColorRange(const Color& color = Colors::White) : First(color), Second(color) {}
    ColorRange(const Color& first, const Color& second) : First(first), Second(second) {}

    static ColorRange Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const ColorRange&) const = default;

    Color First;
    Color Second;
};

// Colours over 0 to 1, written "0:#fff0 0.2:white 1:#f000". Without any it is white.
struct Gradient {
    struct Stop {
        float Time = 0;
        Color Value;
    };

    static Gradient Parse(std::string_view text);
    std::string ToString() const;
    Color Evaluate(float time) const;

    std::vector<Stop> Stops;
};

// Particles that come all at once, written "0:20 0.5:4..8": seconds into the run, and how many.
struct Bursts {
    struct Burst {
        float Time = 0;
        NumberRange Count;
    };

    static Bursts Parse(std::string_view text);
    std::string ToString() const;

    std::vector<Burst> All;
};

} // namespace Orvane::Animation
