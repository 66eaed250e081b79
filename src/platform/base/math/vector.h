#pragma once

#include <algorithm>
#include <functional>
#include <string_view>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/math/scalar.h"
#include "platform/base/types/fields.h"

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
//
// A default vector is zero; a default rotation or matrix is the identity. The price is that glm gives them copy
// constructors of their own, so they are not trivially copyable.
namespace Orvane {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

ORVANE_FIELDS_OF(Vector2, x, y)
ORVANE_FIELDS_OF(Vector3, x, y, z)
ORVANE_FIELDS_OF(Vector4, x, y, z, w)
ORVANE_FIELDS_OF(Vector2Int, x, y)
ORVANE_FIELDS_OF(Vector3Int, x, y, z)
ORVANE_FIELDS_OF(Quaternion, x, y, z, w)

namespace Axis {
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
} // namespace Axis

// Quaternion's own constructor takes w first; files and the wire give it last.
constexpr Quaternion QuaternionFromXyzw(float x, float y, float z, float w) {
    return {w, x, y, z};
}

inline constexpr Quaternion IdentityRotation = QuaternionFromXyzw(0.0f, 0.0f, 0.0f, 1.0f);
inline constexpr Matrix4 IdentityMatrix{1.0f};

template <glm::length_t Size>
using FloatVector = glm::vec<Size, float>;

template <glm::length_t Size>
float Dot(const FloatVector<Size>& a, const FloatVector<Size>& b) {
    return glm::dot(a, b);
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}

template <glm::length_t Size>
float LengthSq(const FloatVector<Size>& vector) {
    return Dot(vector, vector);
}

template <glm::length_t Size>
float Length(const FloatVector<Size>& vector) {
    return std::sqrt(LengthSq(vector));
}

template <glm::length_t Size>
float DistanceSq(const FloatVector<Size>& a, const FloatVector<Size>& b) {
    return LengthSq(b - a);
}

template <glm::length_t Size>
float Distance(const FloatVector<Size>& a, const FloatVector<Size>& b) {
    return Length(b - a);
}

// Scales to length 1. A vector too short to have a direction gives `fallback`, never NaN.
template <glm::length_t Size>
FloatVector<Size> Normalize(const FloatVector<Size>& vector, const FloatVector<Size>& fallback = {}) {
    const float lengthSq = LengthSq(vector);
    return lengthSq > SmallestNormalFloat ? vector * (1.0f / std::sqrt(lengthSq)) : fallback;
}

template <glm::length_t Size>
FloatVector<Size> LimitLength(const FloatVector<Size>& vector, float maxLength) {
    return LengthSq(vector) > Square(maxLength) ? Normalize(vector) * maxLength : vector;
}

template <glm::length_t Size>
FloatVector<Size> MoveTowards(const FloatVector<Size>& current, const FloatVector<Size>& target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0.0f ? target : current + (target - current) / distance * maxStep;
}

template <glm::length_t Size>
FloatVector<Size> SmoothFollow(FloatVector<Size> current, const FloatVector<Size>& target, FloatVector<Size>& velocity,
                               float smoothTime, float deltaTime) {
    for (glm::length_t axis = 0; axis < Size; ++axis) {
        current[axis] = SmoothFollow(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}

// Component by component.
template <glm::length_t Size, class T>
glm::vec<Size, T> Min(glm::vec<Size, T> a, glm::vec<Size, T> b) {
    return glm::min(a, b);
}

template <glm::length_t Size, class T>
glm::vec<Size, T> Max(glm::vec<Size, T> a, glm::vec<Size, T> b) {
    return glm::max(a, b);
}

template <glm::length_t Size, class T>
glm::vec<Size, T> Clamp(glm::vec<Size, T> value, glm::vec<Size, T> min, glm::vec<Size, T> max) {
    return Max(min, Min(max, value));
}

// Less than 0.00001 apart.
template <glm::length_t Size>
bool NearlyEqual(const FloatVector<Size>& a, const FloatVector<Size>& b) {
    return DistanceSq(a, b) < 1e-10f;
}

// The vector with its height taken away.
constexpr Vector3 Flatten(const Vector3& vector) {
    return {vector.x, 0.0f, vector.z};
}

// What remains of the vector once its part along `normal` is removed.
Vector3 AlongPlane(const Vector3& vector, const Vector3& normal);

// From 0 to 180; the vectors may have any length, and a zero vector gives 0.
float AngleBetween(const Vector3& a, const Vector3& b);

// Negative when the turn from a to b goes counter-clockwise, seen from the tip of `axis`.
float SignedAngle(const Vector3& a, const Vector3& b, const Vector3& axis);

// Positive when the turn from a to b goes counter-clockwise.
float SignedAngle(const Vector2& a, const Vector2& b);

// Turns clockwise, seen from the tip of `axis`.
Quaternion RotationAround(const Vector3& axis, float degrees);

// Rolls about z, then pitches about x, then yaws about y.
Quaternion RotationFromEuler(const Vector3& degrees);

// The reverse of RotationFromEuler, each angle in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);

// Points +z along `forward` with +y as near `up` as can be. The identity when either is zero or they are parallel.
Quaternion RotationFacing(const Vector3& forward, const Vector3& up = Axis::Up);

// The shortest rotation that takes one direction to the other.
Quaternion RotationBetween(const Vector3& from, const Vector3& to);

// From 0 to 180.
float AngleBetween(const Quaternion& a, const Quaternion& b);

// Along the shorter arc; t is not clamped.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

// A zero quaternion gives the identity.
Quaternion Normalize(const Quaternion& rotation);

Quaternion Inverse(const Quaternion& rotation);
Matrix4 Inverse(const Matrix4& matrix);

// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

inline Vector3 TransformPoint(const Matrix4& matrix, const Vector3& point) {
    return Vector3(matrix * Vector4(point, 1.0f));
}

inline Vector3 TransformVector(const Matrix4& matrix, const Vector3& vector) {
    return Vector3(matrix * Vector4(vector, 0.0f));
}

} // namespace Orvane

// Prints "(1, 2.5, 0)"; a format specification applies to each component. The punctuation is copied rather than
// formatted: fmt::format_to would compile the library's whole formatting loop into each file that prints a vector.
template <glm::length_t Size, class T>
struct fmt::formatter<glm::vec<Size, T>> : fmt::formatter<T> {
    auto format(const glm::vec<Size, T>& vector, fmt::format_context& context) const {
        auto out = context.out();
        for (glm::length_t axis = 0; axis < Size; ++axis) {
            const std::string_view separator = axis == 0 ? "(" : ", ";
            context.advance_to(std::copy(separator.begin(), separator.end(), out));
            out = fmt::formatter<T>::format(vector[axis], context);
        }
        *out++ = ')';
        return out;
    }
};

// Not a template, so defined in the source file: inline, its body would compile the formatting of vectors into every
// file that includes this one.
template <>
struct fmt::formatter<Orvane::Quaternion> : fmt::formatter<Orvane::Vector4> {
    fmt::format_context::iterator format(const Orvane::Quaternion& rotation, fmt::format_context& context) const;
};

template <glm::length_t Size>
struct std::hash<glm::vec<Size, int>> {
    std::size_t operator()(const glm::vec<Size, int>& cell) const {
        std::size_t result = 0;
        for (glm::length_t axis = 0; axis < Size; ++axis) {
            result = result * 1000003 + static_cast<std::size_t>(cell[axis]);
        }
        return result;
    }
};
