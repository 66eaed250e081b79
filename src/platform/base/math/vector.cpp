/*
 * Builds and measures directions and rotations on top of glm, taking and giving degrees while glm
 * works in radians. The vector Normalize turns a vector without direction into zero, and the
 * rotation builders test for that and return the identity instead of passing NaN on.
 * RotationFromEuler chains three RotationAround turns, and ToEuler reads them back from the
 * rotated axes.
 */
#include "platform/base/math/vector.h"

namespace Orvane {

Vector3 AlongPlane(const Vector3& vector, const Vector3& normal) {
    // A zero normal stays zero, so the vector then comes back whole.
    const Vector3 unitNormal = Normalize(normal);
    return vector - unitNormal * Dot(vector, unitNormal);
}

float AngleBetween(const Vector3& a, const Vector3& b) {
    const float lengths = std::sqrt(LengthSq(a) * LengthSq(b));
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0.0f : ToDegrees(std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)));
}

float SignedAngle(const Vector3& a, const Vector3& b, const Vector3& axis) {
    const float angle = AngleBetween(a, b);
    // Right to Up about Forward has a cross product of +z and gives 90; Up to Right gives -90.
    return Dot(axis, Cross(a, b)) < 0.0f ? -angle : angle;
}

float SignedAngle(const Vector2& a, const Vector2& b) {
    return SignedAngle(Vector3(a, 0.0f), Vector3(b, 0.0f), Axis::Forward);
}

Quaternion RotationAround(const Vector3& axis, float degrees) {
    const Vector3 unitAxis = Normalize(axis);
    return unitAxis == Vector3{} ? IdentityRotation : glm::angleAxis(ToRadians(degrees), unitAxis);
}

Quaternion RotationFromEuler(const Vector3& degrees) {
    return RotationAround(Axis::Up, degrees.y) * RotationAround(Axis::Right, degrees.x) *
           RotationAround(Axis::Forward, degrees.z);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 basis = glm::mat3_cast(Normalize(rotation));
    const Vector3 right = basis[0];
    const Vector3 up = basis[1];
    const Vector3 forward = basis[2];
    const float level = Length(Flatten(forward));

    // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
    const bool isVertical = level < 1e-4f;
    // Level is never negative, so pitch lies within -90 to 90 before wrapping: a pitch of 120
    // comes back as 60, with yaw and roll each turned by 180.
    const float pitch = std::atan2(-forward.y, level);
    // At pitch 90, yaw 30 with roll 10 reads back as yaw 20 with roll 0.
    const float yaw = isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = isVertical ? 0.0f : std::atan2(right.y, up.y);

    const auto toDegrees = [](float radians) {
        // Rounding noise just below zero would otherwise wrap to nearly 360.
        return std::abs(radians) < 1e-6f ? 0.0f : Wrap(ToDegrees(radians), 360.0f);
    };
    return {toDegrees(pitch), toDegrees(yaw), toDegrees(roll)};
}

Quaternion RotationFacing(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalize(forward);
    const Vector3 x = Normalize(Cross(Normalize(up), z));
    if (x == Vector3{}) {
        return IdentityRotation;
    }
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion RotationBetween(const Vector3& from, const Vector3& to) {
    if (Normalize(from) == Vector3{} || Normalize(to) == Vector3{}) {
        return IdentityRotation;
    }
    return {Normalize(from), Normalize(to)};
}

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Both inputs
    // must have length 1.
    const float cosine = Min(std::abs(glm::dot(a, b)), 1.0f);
    return cosine > 0.999999f ? 0.0f : ToDegrees(2.0f * std::acos(cosine));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    // For nearly equal rotations glm blends linearly, which shortens the result.
    return Normalize(glm::slerp(from, to, t));
}

Quaternion Normalize(const Quaternion& rotation) {
    return glm::normalize(rotation);
}

Quaternion Inverse(const Quaternion& rotation) {
    return glm::inverse(rotation);
}

Matrix4 Inverse(const Matrix4& matrix) {
    return glm::inverse(matrix);
}

Matrix4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The rotation must have length 1, or it would add a scale of its own.
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vector4(basis[0] * scale.x, 0.0f), Vector4(basis[1] * scale.y, 0.0f), Vector4(basis[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

} // namespace Orvane

fmt::format_context::iterator fmt::formatter<Orvane::Quaternion>::format(const Orvane::Quaternion& rotation,
                                                                         fmt::format_context& context) const {
    return fmt::formatter<Orvane::Vector4>::format({rotation.x, rotation.y, rotation.z, rotation.w}, context);
}
