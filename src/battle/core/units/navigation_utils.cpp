/*
 * Translates between world points and a navigation mesh that lies shifted by an offset. The
 * functions add the offset to points going into the mesh and subtract it from positions coming
 * out. Overloads without a query build a MeshQuery from an area mask for that one call; the rest
 * work on the caller's query. RayStart and IsClear split a Raycast in two, so that a start found
 * once can serve many targets.
 */
#include "battle/core/units/navigation_utils.h"

#include "platform/base/math/scalar.h"

namespace Orvane::Battle::NavigationUtils {

namespace {

using Navigation::MeshQuery;

// With an offset of (0, 5, 0), a mesh point at height 7 comes back at height 2.
std::optional<Vector3> InWorld(const Navigation::MeshLocation& location, const Vector3& offset) {
    return location ? std::optional(location.Position - offset) : std::nullopt;
}

} // namespace

std::optional<Vector3> SamplePosition(const Vector3& offset, const Vector3& position, float maxDistance,
                                      Navigation::AreaMask areaMask) {
    return InWorld(MeshQuery(areaMask).Nearest(position + offset, maxDistance), offset);
}

std::optional<Vector3> SamplePosition(const MeshQuery& query, const Vector3& offset, const Vector3& position,
                                      float maxDistance) {
    return InWorld(query.NearestInBox(position + offset, Vector3(maxDistance)), offset);
}

std::optional<Vector3> Raycast(const Vector3& offset, const Vector3& source, const Vector3& target,
                               Navigation::AreaMask areaMask) {
    const auto hit = MeshQuery(areaMask).Raycast(source + offset, target + offset);
    // A ray without a result and a ray that meets no obstacle both give nullopt, so an empty
    // answer alone does not prove that the walk is possible.
    return hit && hit->IsBlocked ? std::optional(hit->Position - offset) : std::nullopt;
}

Navigation::RayHit Raycast(const MeshQuery& query, const Vector3& from, const Vector3& to, const Vector3& offset) {
    const auto hit = query.Raycast(from + offset, to + offset, SearchExtents);
    // The empty hit is returned without subtracting the offset, which keeps its position at
    // exactly (0, 0, 0).
    return hit ? Navigation::RayHit{hit->Position - offset, hit->IsBlocked} : Navigation::RayHit{};
}

Navigation::RayOrigin RayStart(const MeshQuery& query, const Vector3& from, const Vector3& offset) {
    // The origin stays in mesh coordinates, so IsClear shifts just the target.
    return query.OriginOfRays(query.NearestInBox(from + offset, SearchExtents));
}

bool IsClear(const MeshQuery& query, const Navigation::RayOrigin& start, const Vector3& to, const Vector3& offset) {
    // A start off the mesh counts as clear, in step with the unblocked empty hit of Raycast.
    return !start || query.IsClear(start, to + offset);
}

Vector3 GetPointOnRay(const MeshQuery& query, const Vector3& fromPoint, const Vector3& toPoint, const Vector3& offset) {
    return Raycast(query, fromPoint, toPoint, offset).Position;
}

Vector3 GetPointOnRay(const MeshQuery& query, const Vector3& fromPoint, const Vector3& direction, float maxRange,
                      const Vector3& offset) {
    // The direction must have length 1 for maxRange to be a true distance.
    return GetPointOnRay(query, fromPoint, fromPoint + direction * maxRange, offset);
}

Vector3 RandomPointInCircle(const MeshQuery& query, const Vector3& center, float minRadius, float maxRadius,
                            const Vector3& offset, XorshiftRandom& random) {
    const float angle = random.NextFloat() * Pi * 2;
    // Distance is drawn directly and not by area, so points crowd towards the centre: between 0
    // and 10, half the draws fall within 5, a quarter of the circle. An obstacle can also end the
    // walk nearer than minRadius.
    const float distance = random.NextFloat(minRadius, maxRadius);
    return GetPointOnRay(query, center, {std::cos(angle), 0, std::sin(angle)}, distance, offset);
}

} // namespace Orvane::Battle::NavigationUtils
