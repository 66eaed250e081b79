#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Tangents are slopes, in value per unit of time. An infinite one makes the segment beside it a step.
struct CurveKey {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    bool operator==(const CurveKey&) const = default;
};

// A value over time: cubic segments through keyframes, level before the first and after the last.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keysInAnyOrder);

    static Curve Constant(float value);
    static Curve Straight(float startTime = 0.0f, float startValue = 0.0f, float endTime = 1.0f, float endValue = 1.0f);
    static Curve Eased(float startTime = 0.0f, float startValue = 0.0f, float endTime = 1.0f, float endValue = 1.0f);

    // Reads "linear", "ease", "ease-in" or "ease-out" (each from 0 to 1), or keys divided by ';'. A key is
    // "time value" (level there), "time value tangent" or "time value inTangent outTangent". After a leading
    // "linear:", keys are joined by straight lines: "linear: 0 0; 0.2 1; 1 0".
    static Curve Parse(std::string_view text);
    std::string ToString() const;

    // A curve without keys is 0 everywhere.
    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return keys; }
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().Time; }

    bool operator==(const Curve&) const = default;

private:
    void JoinWithStraightLines();

    std::vector<CurveKey> keys;
};

} // namespace Orvane
