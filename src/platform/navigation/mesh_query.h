#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/navigation/geometry.h"
#include "platform/navigation/mesh_location.h"

class dtNavMeshQuery;

namespace Orvane::Navigation {

class Mesh;

struct RayHit {
    // Where the ray ends on the mesh: at an edge if it is blocked, else at its target.
    Vector3 Position;
    bool IsBlocked = false;
};

enum class PathStatus {
    Complete,
    // The target cannot be reached; the path leads as near as it can.
    Partial,
    // One of the ends is not on the mesh.
    Invalid,
};

struct Path {
    PathStatus Status = PathStatus::Invalid;
    // From the start to the end, both included.
    std::vector<Vector3> Corners;
};

// The neighbouring polygons that a way leads through, from the first to the last.
using Corridor = std::vector<PolygonId>;

// Where the rays from one point of the mesh begin, found once for all of them.
struct RayOrigin {
    MeshLocation From;
    // Where they are cast from: a hair inside the polygon of `From`.
    Vector3 Start;
    // Whether that polygon is one of the mesh's, and of the areas asked about.
    bool IsOnMesh = false;

    explicit operator bool() const { return static_cast<bool>(From); }
};

// Questions to a mesh, about the ground of some areas. It is two words to make, so make one where it is needed:
//
//     if (const MeshLocation spot = MeshQuery().Nearest(wanted, 3)) { ... }
class MeshQuery {
public:
    // How far the ends of a ray or path may be off the mesh when no extents are given.
    static constexpr Vector3 DefaultExtents{1, 2, 1};

    // Asks the default mesh.
    explicit MeshQuery(AreaMask areas = AllAreas);
    explicit MeshQuery(Mesh& mesh, AreaMask areas = AllAreas) : mesh(&mesh), areas(areas) {}

    // The nearest point within a radius, or within a box of these half-sizes.
    MeshLocation Nearest(const Vector3& point, float radius) const;
    MeshLocation NearestInBox(const Vector3& point, const Vector3& extents) const;

    // Walks straight along the surface; the height of `to` does not matter. None when `from` is off the mesh.
    std::optional<RayHit> Raycast(const Vector3& from, const Vector3& to,
                                  const Vector3& extents = DefaultExtents) const;

    Path FindPath(const Vector3& from, const Vector3& to, const Vector3& extents = DefaultExtents) const;

    // The steps that these are made of, for those who keep a path from frame to frame.
    bool IsValid(PolygonId polygon) const;
    // Returns where the corridor ends: at `to`, or as near as it gets.
    MeshLocation FindCorridor(const MeshLocation& from, const MeshLocation& to, Corridor& corridor) const;
    // The corners after `from`, as many as fit; the last of all is `to`. Returns how many it wrote.
    int FindCorners(const Vector3& from, const Vector3& to, const Corridor& corridor, std::span<Vector3> corners) const;
    // Straightens the start of the corridor if the way to a later point of it is clear. True if it is.
    bool Shortcut(const MeshLocation& from, const Vector3& to, Corridor& corridor) const;
    bool IsClear(const MeshLocation& from, const Vector3& to) const;
    // The same, for many rays from one point.
    RayOrigin OriginOfRays(const MeshLocation& from) const;
    bool IsClear(const RayOrigin& from, const Vector3& to) const;
    // Moves a short way, along any wall that is met. The corridor that starts, or ends, at `from` is dragged along.
    MeshLocation SlideStart(const MeshLocation& from, const Vector3& to, Corridor& corridor) const;
    MeshLocation SlideEnd(const MeshLocation& from, const Vector3& to, Corridor& corridor) const;

private:
    struct Trace;

    dtNavMeshQuery& Search() const;
    Vector3 OnPolygon(PolygonId polygon, const Vector3& point) const;
    Trace Cast(const RayOrigin& from, const Vector3& to) const;
    Trace Slide(const MeshLocation& from, const Vector3& to) const;

    Mesh* mesh;
    AreaMask areas;
};

} // namespace Orvane::Navigation
