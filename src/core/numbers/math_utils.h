#pragma once

#include "platform/base/math/bounds.h"

namespace Orvane {
class Transform;
}

// Geometry that the battle, cameras and screens share. The ground is the x-z plane; angles are in degrees.
namespace Orvane::Core::MathUtils {

inline constexpr double Rad2Deg = 57.29577951308232;
inline constexpr double kEpsilon = 1e-9f;

// From space to the ground plane and back.
constexpr Vector2 ToFloat2(const Vector3& vector) {
    return {vector.x, vector.z};
}

constexpr Vector3 ToXZFloat3(const Vector2& vector) {
    return {vector.x, 0.0f, vector.y};
}

// Of length 1, or zero for a vector that points straight up or down.
inline Vector2 ToFloat2Direction(const Vector3& vector) {
    return Normalize(ToFloat2(vector));
}

template <class Vector>
Vector OffsetAndClamp(const Vector& vector, float minDistance, float maxDistance) {
    return vector * minDistance + (vector * maxDistance - vector * minDistance);
}

inline Orvane::Bounds Bounds(const Vector3& center, const Vector3& size) {
    return Orvane::Bounds::FromSize(center, size);
}

// Compares the squared distance with epsilon.
template <class Vector>
bool AreCloseSq(const Vector& x, const Vector& y, float epsilon) {
    return glm::dot(y - x, y - x) < epsilon;
}

// Compares the distance with epsilon...
template <class Vector>
bool AreClose(const Vector& x, const Vector& y, float epsilon) {
    return glm::length(x - y) < epsilon;
}

inline bool AreClose(float x, float y, float epsilon) {
    return std::abs(x - y) < epsilon;
}

// ...except in two dimensions, where it is the squared distance here too.
inline bool AreClose(const Vector2& x, const Vector2& y, float epsilon) {
    return AreCloseSq(x, y, epsilon);
}

constexpr bool IsEqualUsingDot(float dot) {
    return dot > 1.0 - kEpsilon;
}

float Angle(const Quaternion& a, const Quaternion& b);

// The directions must have length 1.
float Angle(const Vector3& a, const Vector3& b);

// Signed by the side that n is on, and 0 when n lies in the plane of the two. Opposite vectors give 180.
float SignedAngleBetween(const Vector3& a, const Vector3& b, const Vector3& n);

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

// Faces along the ground in the given direction.
Quaternion GetTargetRotation(const Vector3& direction);

// Turns about the up axis.
Vector3 Rotate(const Vector3& source, float angle);

// Where the transform must stand, keeping its height and rotation, to look at the point.
Vector3 GetPositionToLookAtPoint(const Transform& transform, const Vector3& point);

} // namespace Orvane::Core::MathUtils

namespace Orvane::Core::CubicBezierUtils {

template <class Vector>
Vector CalculatePoint(float t, const Vector& p0, const Vector& p1, const Vector& p2, const Vector& p3) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

} // namespace Orvane::Core::CubicBezierUtils
