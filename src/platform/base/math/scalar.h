#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Orvane {

inline constexpr float Pi = 3.14159265f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float SmallestNormalFloat = std::numeric_limits<float>::min();

constexpr float ToRadians(float degrees) {
    return degrees * (Pi / 180.0f);
}

constexpr float ToDegrees(float radians) {
    return radians * 57.29578f;
}

// Min and Max pass over a NaN: the other operand wins, whichever side it is on.
template <class T>
constexpr T Min(T a, T b) {
    return b != b || a < b ? a : b;
}

template <class T>
constexpr T Max(T a, T b) {
    return b != b || a > b ? a : b;
}

// A NaN becomes `max`. When the limits cross, `min` wins.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return Max(min, Min(max, value));
}

// These let a whole-number literal stand beside a float: Max(health, 0).
constexpr float Min(float a, std::same_as<int> auto b) {
    return Min(a, static_cast<float>(b));
}

constexpr float Max(float a, std::same_as<int> auto b) {
    return Max(a, static_cast<float>(b));
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// For the rules in which a NaN must travel on rather than be replaced.
template <std::floating_point T>
constexpr T MinKeepingNaN(T a, T b) {
    return a != a || a < b ? a : b;
}

template <std::floating_point T>
constexpr T MaxKeepingNaN(T a, T b) {
    return a != a || a > b ? a : b;
}

template <std::floating_point T>
constexpr T ClampKeepingNaN(T value, T min, T max) {
    return value != value ? value : Clamp(value, min, max);
}

// -1, 0 or 1; a NaN gives 0.
template <class T>
constexpr T Sign(T value) {
    return static_cast<T>((value > 0) - (value < 0));
}

template <class T>
constexpr T Square(T value) {
    return value * value;
}

// Drops the fraction. A plain cast is undefined outside the integer's range; this one saturates, and a NaN gives 0.
template <std::integral Integer = int, std::floating_point T>
constexpr Integer TruncateToInt(T value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) {
        return 0;
    }
    if (value <= static_cast<T>(Limits::min())) {
        return Limits::min();
    }
    if (value >= static_cast<T>(Limits::max())) {
        return Limits::max();
    }
    return static_cast<Integer>(value);
}

// Drops the fraction and keeps the low bits, as a cast through a wider integer does: 65536.0f gives a uint16_t of 0.
template <std::integral Integer, std::floating_point T>
constexpr Integer TruncateWrapping(T value) {
    return static_cast<Integer>(TruncateToInt<std::int64_t>(value));
}

// 0.5 gives 0, and both 1.5 and 2.5 give 2.
template <std::floating_point T>
T RoundHalfToEven(T value) {
    return std::nearbyint(value);
}

// 0.5 gives 1 and -2.5 gives -3.
template <std::floating_point T>
T RoundHalfAwayFromZero(T value) {
    return std::round(value);
}

// Rounds to a number of decimals, ties to even.
inline double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::abs(value) < 1e16 ? RoundHalfToEven(value * scale) / scale : value;
}

// Ties go to the even neighbour.
template <std::integral Integer = int, std::floating_point T>
Integer RoundToInt(T value) {
    return TruncateToInt<Integer>(RoundHalfToEven(value));
}

template <std::integral Integer = int, std::floating_point T>
Integer FloorToInt(T value) {
    return TruncateToInt<Integer>(std::floor(value));
}

template <std::integral Integer = int, std::floating_point T>
Integer CeilToInt(T value) {
    return TruncateToInt<Integer>(std::ceil(value));
}

// Goes on past `from` and `to` when t leaves [0, 1]. Serves numbers, vectors and colours.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T LerpClamped(const T& from, const T& to, float t) {
    return Lerp(from, to, Clamp01(t));
}

// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// Eases in and out as t goes from 0 to 1.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

// Wraps into [0, length), negative values included.
inline float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

// Runs from 0 to `length` and back again as `value` grows.
inline float Bounce(float value, float length) {
    return length - std::abs(Wrap(value, 2.0f * length) - length);
}

// The shortest turn from one angle to another, in (-180, 180].
inline float ShortestTurn(float fromDegrees, float toDegrees) {
    const float turn = Wrap(toDegrees - fromDegrees, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

// Equal to within a millionth of the larger magnitude.
inline bool NearlyEqual(float a, float b) {
    constexpr float floor = 8.0f * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < Max(1e-6f * Max(std::abs(a), std::abs(b)), floor);
}

// Follows a moving target like a critically damped spring, never overshooting. The caller keeps `velocity`.
float SmoothFollow(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace Orvane
