/*
 * Works out angles, turns and viewing positions from directions and quaternions.
 */
#include "core/numbers/math_utils.h"

#include "platform/scene/transform.h"

namespace Orvane::Core::MathUtils {

float Angle(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation, so the sign is dropped. The cap keeps a
    // rounding excess from making acos return NaN.
    const float dot = Min(std::abs(glm::dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45, so 90
    // degrees.
    return a == b || IsEqualUsingDot(dot) ? 0.0f : static_cast<float>(std::acos(double{dot}) * 2.0 * Rad2Deg);
}

float Angle(const Vector3& a, const Vector3& b) {
    if (DistanceSq(a, b) < 0x1p-46f) {
        return 0.0f;
    }
    return static_cast<float>(std::acos(double{Clamp(Dot(a, b), -1.0f, 1.0f)}) * Rad2Deg);
}

float SignedAngleBetween(const Vector3& a, const Vector3& b, const Vector3& n) {
    const Vector3 cross = Cross(a, b);
    // Parallel vectors have no cross product to tell a side, so the dot product decides.
    if (cross == Vector3{}) {
        return Dot(a, b) < 0.0f ? 180.0f : 0.0f;
    }
    return AngleBetween(a, b) * Sign(Dot(n, cross));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Slerp wants a fraction: a limit of 30 on a gap of 90 gives a third. The zero case avoids
    // dividing by zero.
    return angle == 0.0f ? to : Slerp(from, to, Min(maxDegreesDelta / angle, 1.0f));
}

Quaternion GetTargetRotation(const Vector3& direction) {
    return RotationFacing(Flatten(direction));
}

Vector3 Rotate(const Vector3& source, float angle) {
    return RotationAround(Axis::Up, angle) * source;
}

Vector3 GetPositionToLookAtPoint(const Transform& transform, const Vector3& point) {
    const Vector3 forward = transform.Forward();
    const Vector3 position = transform.Position();
    // From 10 above the point with forward.y at -0.5, it steps back 20 along the view. A level
    // view has no such crossing, so the position stays.
    return forward.y == 0.0f ? position : point - forward * std::abs((position.y - point.y) / forward.y);
}

} // namespace Orvane::Core::MathUtils
