/*
 * Projects world positions and headings onto the flat map: positions are taken relative to the
 * configured centre and scaled, and headings become turns about the map's forward axis.
 */
#include "client/minimap/minimap_projection.h"

#include <cmath>

#include "platform/base/math/scalar.h"

namespace Orvane::Client::Minimap::MinimapUtility {

Vector2 CalculateMinimapPosition(const Vector3& point, const MinimapConfig& config) {
    return {config.Scale * (point.x - config.Center.x), config.Scale * (point.z - config.Center.z)};
}

float SignedAngleAboutUp(const Vector3& from, const Vector3& to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) {
        return 0;
    }
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    const float degrees = glm::degrees(std::acos(cosine));
    return glm::cross(from, to).y < 0 ? -degrees : degrees;
}

Quaternion CalculateRotation(const Vector3& lookDirection) {
    return RotationAround(Axis::Forward, SignedAngleAboutUp(lookDirection, Axis::Forward));
}

} // namespace Orvane::Client::Minimap::MinimapUtility
