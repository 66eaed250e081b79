#pragma once

#include "platform/base/math/scalar.h"

// Compares fractions of full durability with a tolerance, since they are the sum of many small losses.

namespace Orvane::State::DurabilityUtils {

inline constexpr float AllowedError = 0.001f;
inline constexpr float MaxNormalizedDurability = 1.0f;

inline bool AreEqual(float x, float y) {
    return std::abs(x - y) < AllowedError;
}

inline bool Less(float x, float y) {
    return x < y && !AreEqual(x, y);
}

inline bool Greater(float x, float y) {
    return Less(y, x);
}

inline bool LessOrEqual(float x, float y) {
    return x < y || AreEqual(x, y);
}

inline bool GreaterOrEqual(float x, float y) {
    return LessOrEqual(y, x);
}

// To two decimals, ties to even.
inline float Round(float x) {
    return RoundHalfToEven(x * 100.0f) / 100.0f;
}

inline float Clamp(float x) {
    return ClampKeepingNaN(x, 0.0f, MaxNormalizedDurability);
}

} // namespace Orvane::State::DurabilityUtils
