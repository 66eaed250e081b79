#pragma once

#include "platform/base/math/vector.h"

namespace Orvane::Client::Minimap {

// Maps the world onto the minimap: Center goes to the map's origin, Scale is map pixels per world unit.
struct MinimapConfig {
    Vector3 Center{};
    float Scale = 1;

    bool operator==(const MinimapConfig&) const = default;
};

namespace MinimapUtility {

// World x becomes map x and world z map y; height is dropped.
Vector2 CalculateMinimapPosition(const Vector3& point, const MinimapConfig& config);
// The signed angle in degrees from `from` to `to` about world up, 0 when either is too short.
float SignedAngleAboutUp(const Vector3& from, const Vector3& to);
// Turns an upward icon to face along `lookDirection` on the map: +x gives -90 degrees, to the right.
Quaternion CalculateRotation(const Vector3& lookDirection);

} // namespace MinimapUtility

} // namespace Orvane::Client::Minimap
