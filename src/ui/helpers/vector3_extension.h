#pragma once

#include "platform/base/math/vector.h"

// For points on the ground, which is the plane of x and z.
namespace Orvane::UI::Vector3Extension {

inline Vector2 To2D(const Vector3& vector) {
    return {vector.x, vector.z};
}

inline Vector3 StripY(const Vector3& vector) {
    return Flatten(vector);
}

inline float Distance2D(const Vector3& a, const Vector3& b) {
    return Distance(To2D(a), To2D(b));
}

// Each component to within a millionth of its size.
inline bool Approximately(const Vector3& a, const Vector3& b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y) && NearlyEqual(a.z, b.z);
}

} // namespace Orvane::UI::Vector3Extension
