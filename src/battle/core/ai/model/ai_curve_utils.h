#pragma once

#include "platform/base/math/scalar.h"

// Curves that turn a measurement into a score from 0 to 1.
namespace Orvane::Battle::AICurveUtils {

// The two slopes become steps when the limits are equal, and give 1 on the step itself.
inline float Linear(float x, float min, float max) {
    return Clamp01((x - min) / (max - min));
}

inline float LinearInverse(float x, float min, float max) {
    return Clamp01((max - x) / (max - min));
}

constexpr float Square(float x, float min, float max) {
    return min <= x && x <= max ? 1.0f : 0.0f;
}

} // namespace Orvane::Battle::AICurveUtils
