/*
 * Builds keyframe curves from numbers or text and evaluates them by cubic Hermite interpolation.
 * The constructor sorts the keys by time, and both the binary search in Evaluate and
 * JoinWithStraightLines rely on that order. A straight line is no separate kind of segment:
 * joining sets the tangents of neighbouring keys to the slope between them, and Interpolate treats
 * them like any others.
 */
#include "platform/base/math/curve.h"

#include <algorithm>
#include <cmath>

#include "platform/base/collections/sort.h"
#include "platform/base/exception.h"
#include "platform/base/text/strings.h"

namespace Orvane {
namespace {

constexpr std::string_view StraightPrefix = "linear:";

// Parse reads these texts by calling itself; none is itself a name, so it does so once at most. In
// "ease-in" the end slope of 2 turns the cubic into t * t: 0.25 at 0.5.
constexpr std::pair<std::string_view, std::string_view> NamedCurves[] = {
    {"linear", "0 0 1; 1 1 1"},
    {"ease", "0 0; 1 1"},
    {"ease-in", "0 0; 1 1 2"},
    {"ease-out", "0 0 2; 1 1"},
};

CurveKey ParseKey(std::string_view text) {
    const auto words = SplitAtAny(text, " ,\t\r\n");
    if (words.size() < 2 || words.size() > 4) {
        throw FormatException("'{0}' is not a curve key: expected a time, a value and up to two tangents", Trim(text));
    }
    CurveKey key{ParseNumber<float>(words[0]), ParseNumber<float>(words[1])};
    if (words.size() > 2) {
        key.InTangent = ParseNumber<float>(words[2]);
        // With three words this is the third again, so one tangent serves both sides.
        key.OutTangent = ParseNumber<float>(words.back());
    }
    return key;
}

float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent)) {
        return from.Value;
    }
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float s = 1.0f - t;
    // Tangents are slopes per unit of time, while t runs from 0 to 1; the factor `span` makes up
    // for that.
    return from.Value + (to.Value - from.Value) * t * t * (3.0f - 2.0f * t) +
           span * t * s * (from.OutTangent * s - to.InTangent * t);
}

} // namespace

Curve::Curve(std::vector<CurveKey> keysInAnyOrder) : keys(std::move(keysInAnyOrder)) {
    // Stable, so of two keys at the same time the one given later takes over from that time on,
    // which makes a jump.
    StableSortBy(keys, &CurveKey::Time);
}

Curve Curve::Constant(float value) {
    return Curve({CurveKey{0.0f, value}});
}

Curve Curve::Straight(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = Eased(startTime, startValue, endTime, endValue);
    curve.JoinWithStraightLines();
    return curve;
}

Curve Curve::Eased(float startTime, float startValue, float endTime, float endValue) {
    return Curve({CurveKey{startTime, startValue}, CurveKey{endTime, endValue}});
}

Curve Curve::Parse(std::string_view text) {
    text = Trim(text);
    for (const auto& [name, keysText] : NamedCurves) {
        if (text == name) {
            return Parse(keysText);
        }
    }
    const bool isStraight = text.starts_with(StraightPrefix);
    std::vector<CurveKey> parsed;
    for (const auto keyText : SplitAtAny(text.substr(isStraight ? StraightPrefix.size() : 0), ";")) {
        parsed.push_back(ParseKey(keyText));
    }
    Curve curve(std::move(parsed));
    if (isStraight) {
        curve.JoinWithStraightLines();
    }
    return curve;
}

std::string Curve::ToString() const {
    std::string text;
    for (const CurveKey& key : keys) {
        text +=
            fmt::format("{}{} {} {} {}", text.empty() ? "" : "; ", key.Time, key.Value, key.InTangent, key.OutTangent);
    }
    return text;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    // Finds the first key later than `time`. The key before it is not later, so the span that
    // Interpolate divides by is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::Time);
    if (next == keys.begin()) {
        return keys.front().Value;
    }
    return next == keys.end() ? keys.back().Value : Interpolate(next[-1], *next, time);
}

void Curve::JoinWithStraightLines() {
    for (std::size_t index = 1; index < keys.size(); ++index) {
        CurveKey& from = keys[index - 1];
        CurveKey& to = keys[index];
        // The keys "0 0; 0.2 1; 1 0" get slopes of 5 and -1.25. Keys at the same time would divide
        // by zero.
        from.OutTangent = to.Time == from.Time ? 0.0f : (to.Value - from.Value) / (to.Time - from.Time);
        to.InTangent = from.OutTangent;
    }
}

} // namespace Orvane
