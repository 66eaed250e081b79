#pragma once

#include <optional>

#include "platform/base/random/xorshift_random.h"
#include "platform/navigation/mesh_query.h"

namespace Orvane::Battle::NavigationUtils {

// All points here are in the world. The mesh lies shifted by `offset`, which is the NavMeshOffset of the battle.

// How far the start of a query's ray may be off the mesh.
inline constexpr Vector3 SearchExtents{0.1f, 1.5f, 0.1f};

// The nearest point of the mesh within a radius; with a query, within a cube of that half-size.
std::optional<Vector3> SamplePosition(const Vector3& offset, const Vector3& position, float maxDistance,
                                      Navigation::AreaMask areaMask = Navigation::AllAreas);
std::optional<Vector3> SamplePosition(const Navigation::MeshQuery& query, const Vector3& offset,
                                      const Vector3& position, float maxDistance);

// Where a straight walk is blocked; nothing when it is not.
std::optional<Vector3> Raycast(const Vector3& offset, const Vector3& source, const Vector3& target,
                               Navigation::AreaMask areaMask = Navigation::AllAreas);

// These give where a straight walk ends, blocked or not, and (0, 0, 0) when it does not start on the mesh.
Navigation::RayHit Raycast(const Navigation::MeshQuery& query, const Vector3& from, const Vector3& to,
                           const Vector3& offset);
Vector3 GetPointOnRay(const Navigation::MeshQuery& query, const Vector3& fromPoint, const Vector3& toPoint,
                      const Vector3& offset);

// Where a ray from this point starts on the mesh, as Raycast finds it: for many rays from one point, find it once.
Navigation::RayOrigin RayStart(const Navigation::MeshQuery& query, const Vector3& from, const Vector3& offset);
// Whether a straight walk from that start reaches `to`, as `!Raycast(query, from, to, offset).IsBlocked` says.
bool IsClear(const Navigation::MeshQuery& query, const Navigation::RayOrigin& start, const Vector3& to,
             const Vector3& offset);
Vector3 GetPointOnRay(const Navigation::MeshQuery& query, const Vector3& fromPoint, const Vector3& direction,
                      float maxRange, const Vector3& offset);
Vector3 RandomPointInCircle(const Navigation::MeshQuery& query, const Vector3& center, float minRadius, float maxRadius,
                            const Vector3& offset, XorshiftRandom& random);

} // namespace Orvane::Battle::NavigationUtils
