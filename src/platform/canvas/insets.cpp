/*
 * Reads insets and anchors from text and writes them back. Both parsers share ParseFourNumbers,
 * which spreads one, two or four numbers over four values; anchors are looked up among the preset
 * names first. ToString writes the four values in the order in which Parse takes them.
 */
#include "platform/canvas/insets.h"

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"

namespace Orvane::Canvas {
namespace {

constexpr std::pair<std::string_view, Anchors> AnchorPresets[] = {
    {"TopLeft", Anchors::At(0, 1)},    {"Top", Anchors::At(0.5f, 1)},       {"TopRight", Anchors::At(1, 1)},
    {"Left", Anchors::At(0, 0.5f)},    {"Center", Anchors::At(0.5f, 0.5f)}, {"Right", Anchors::At(1, 0.5f)},
    {"BottomLeft", Anchors::At(0, 0)}, {"Bottom", Anchors::At(0.5f, 0)},    {"BottomRight", Anchors::At(1, 0)},
    {"TopEdge", {{0, 1}, {1, 1}}},     {"Row", {{0, 0.5f}, {1, 0.5f}}},     {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},    {"Column", {{0.5f, 0}, {0.5f, 1}}},  {"RightEdge", {{1, 0}, {1, 1}}},
    {"Stretch", {{0, 0}, {1, 1}}},
};

// One number stands for four, and two for the same pair twice.
Vector4 ParseFourNumbers(std::string_view text, std::string_view what) {
    const auto words = SplitAtAny(text, " ,");
    Vector4 numbers;
    for (int at = 0; at < 4; ++at) {
        // Only counts that divide four pass; no words, three, or more than four end in the
        // exception.
        const bool isWhole = !words.empty() && 4 % words.size() == 0;
        const auto number =
            isWhole ? TryParseNumber<float>(words[static_cast<std::size_t>(at) % words.size()]) : std::nullopt;
        // The index wraps around the words, so "8 4" becomes 8, 4, 8, 4.
        if (!number) {
            throw FormatException("\"{0}\" is not {1}", text, what);
        }
        numbers[at] = *number;
    }
    return numbers;
}

} // namespace

Insets Insets::Parse(std::string_view text) {
    const Vector4 numbers = ParseFourNumbers(text, "one, two or four numbers");
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

std::string Insets::ToString() const {
    return fmt::format("{0} {1} {2} {3}", Left, Top, Right, Bottom);
}

Anchors Anchors::Parse(std::string_view text) {
    for (const auto& [name, anchors] : AnchorPresets) {
        // The name has to match exactly, including its case; other text is read as numbers.
        if (name == text) {
            return anchors;
        }
    }
    const Vector4 numbers = ParseFourNumbers(text, "the name of an anchor, or two or four numbers");
    // Two numbers give equal corners, a point: "0.5 1" is the same as Top.
    return {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

std::string Anchors::ToString() const {
    return fmt::format("{0} {1} {2} {3}", Min.x, Min.y, Max.x, Max.y);
}

} // namespace Orvane::Canvas
