/*
 * Answers questions about places, rays and paths with Detour's query object, which comes from the
 * mesh through Search. NearestInBox puts a free point on a polygon; from there Cast goes straight
 * and Slide goes along walls, both giving a Trace of the polygons crossed. FindCorridor links two
 * locations by a chain of polygons, FindCorners turns the chain into points, and FindPath joins
 * these steps. Shortcut, SlideStart and SlideEnd splice a Trace into a corridor that the caller
 * keeps.
 */
#include "platform/navigation/mesh_query.h"

#include <algorithm>
#include <array>
#include <optional>

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "platform/navigation/mesh.h"

namespace Orvane::Navigation {

namespace {

// The most polygons that a trace can hold. A longer way is cut off here, so it ends on another
// polygon than the target's and counts as partial.
constexpr int MaxCorridor = 512;
constexpr int MaxCorners = 128;
constexpr float MaxExtent = 200;
constexpr float Tolerance = 1e-3f;

// A new filter sets the costs of all its areas, and nearly every query asks for the same areas: the last filter is
// kept. Its reference holds until a query for other areas.
const dtQueryFilter& FilterFor(AreaMask areas) {
    // Empty at first and so unequal to any mask, which makes the first query of each thread set
    // its filter up.
    thread_local std::optional<AreaMask> lastAreas;
    thread_local dtQueryFilter filter;
    if (lastAreas != areas) {
        filter = dtQueryFilter();
        // Detour's flags have 16 bits, one for each area. AllAreas is -1, which becomes 0xFFFF and
        // lets areas 0 to 15 through.
        filter.setIncludeFlags(static_cast<unsigned short>(areas));
        lastAreas = areas;
    }
    return filter;
}

// The mean of the corners, which lies inside because Detour's polygons are convex. The lookup does
// not check the id, so it must be valid: OriginOfRays asks IsValid first.
Vector3 CenterOf(const dtNavMeshQuery& search, PolygonId id) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    search.getAttachedNavMesh()->getTileAndPolyByRefUnsafe(id, &tile, &polygon);
    Vector3 sum;
    for (int corner = 0; corner < polygon->vertCount; ++corner) {
        const float* vertex = &tile->verts[polygon->verts[corner] * 3];
        sum += Vector3(vertex[0], vertex[1], vertex[2]);
    }
    return sum / static_cast<float>(polygon->vertCount);
}

} // namespace

// The polygons that a move went through, and where it ended.
struct MeshQuery::Trace {
    using Merge = int (*)(dtPolyRef* path, int count, int capacity, const dtPolyRef* visited, int visitedCount);

    // The merge functions work in place, so the corridor first grows to the largest size that can
    // result and is then cut to the size returned. With 5 polygons and a trace of 3, there is room
    // for 8. An empty corridor or trace changes nothing.
    void MergeInto(Corridor& corridor, Merge merge) const {
        const int count = static_cast<int>(corridor.size());
        if (count > 0 && Count > 0) {
            corridor.resize(count + Count);
            corridor.resize(merge(corridor.data(), count, count + Count, Visited.data(), Count));
        }
    }

    MeshLocation End;
    // Whether End is where a ray ended, at the ray's height rather than on the ground.
    bool IsInAir = false;
    // True from the start, so that a cast which gives up early counts as blocked.
    bool IsBlocked = true;
    int Count = 0;
    // Only the first Count entries are set.
    std::array<PolygonId, MaxCorridor> Visited;
};

MeshQuery::MeshQuery(AreaMask areas) : MeshQuery(Mesh::Default(), areas) {}

dtNavMeshQuery& MeshQuery::Search() const {
    return mesh->Search();
}

// Also false for a polygon that exists but belongs to none of the areas asked about.
bool MeshQuery::IsValid(PolygonId polygon) const {
    const dtQueryFilter& filter = FilterFor(areas);
    return Search().isValidPolyRef(polygon, &filter);
}

Vector3 MeshQuery::OnPolygon(PolygonId polygon, const Vector3& point) const {
    // Stays the point itself if Detour rejects the polygon and writes nothing.
    Vector3 nearest = point;
    Search().closestPointOnPoly(polygon, &point.x, &nearest.x, nullptr);
    return nearest;
}

MeshLocation MeshQuery::Nearest(const Vector3& point, float radius) const {
    const MeshLocation nearest = NearestInBox(point, Vector3(radius));
    // The box reaches further at its corners than the radius does. With a radius of 3, a point 2.5
    // away along both x and z is in the box but about 3.54 away, so it is turned down.
    return Distance(nearest.Position, point) <= radius + Tolerance ? nearest : MeshLocation();
}

MeshLocation MeshQuery::NearestInBox(const Vector3& point, const Vector3& extents) const {
    // The tolerance keeps a box without thickness from missing ground that lies exactly at the
    // point.
    const Vector3 reach = Min(extents, Vector3(MaxExtent)) + Tolerance;
    if (!IsPlausible(point) || !IsPlausible(reach)) {
        return {};
    }
    // Detour offers every polygon whose bounds reach the box, so its point may lie far outside.
    struct NearestInside final : dtPolyQuery {
        NearestInside(const MeshQuery& query, const Bounds& box) : Query(query), Box(box) {}

        // Detour may call this several times with a batch each, so Best carries over from call to
        // call. Of two equally near points, the first stays.
        void process(const dtMeshTile* /*tile*/, dtPoly** /*polygons*/, dtPolyRef* ids, int count) override {
            for (const PolygonId id : std::span(ids, count)) {
                const Vector3 candidate = Query.OnPolygon(id, Box.Center);
                if (Box.Contains(candidate) &&
                    (!Best || DistanceSq(candidate, Box.Center) < DistanceSq(Best.Position, Box.Center))) {
                    Best = {candidate, id};
                }
            }
        }

        const MeshQuery& Query;
        Bounds Box;
        MeshLocation Best;
    } nearest(*this, {point, reach});
    const dtQueryFilter& filter = FilterFor(areas);
    // The bounds of a polygon are those of its corners, which uneven ground may rise above.
    const Vector3 searched = reach + Axis::Up;
    // Only the search is widened; a candidate must still lie in the box of the original reach.
    Search().queryPolygons(&point.x, &searched.x, &filter, &nearest);
    return nearest.Best;
}

RayOrigin MeshQuery::OriginOfRays(const MeshLocation& from) const {
    if (!IsValid(from.Polygon)) {
        return {from, from.Position, false};
    }
    // Units walk along walls, and a ray that starts exactly on an edge can miss its own polygon.
    return {from, MoveTowards(from.Position, CenterOf(Search(), from.Polygon), Tolerance), true};
}

MeshQuery::Trace MeshQuery::Cast(const RayOrigin& from, const Vector3& to) const {
    Trace trace;
    // The early returns below leave the trace at its start, blocked and without polygons.
    trace.End = from.From;
    if (!IsPlausible(to) || !from.IsOnMesh) {
        return trace;
    }
    const Vector3& start = from.Start;
    const dtQueryFilter& filter = FilterFor(areas);
    float share = 0;
    Vector3 normal;
    const dtStatus status = Search().raycast(from.From.Polygon, &start.x, &to.x, &filter, &share, &normal.x,
                                             trace.Visited.data(), &trace.Count, MaxCorridor);
    if (dtStatusFailed(status) || trace.Count == 0) {
        return trace;
    }
    // Detour gives the share of the way up to the wall, or a huge number if it met none. A ray
    // from x = 0 to x = 8 with a share of 0.25 ends at x = 2.
    const Vector3 end = share < 1 ? Lerp(start, to, share) : to;
    const PolygonId last = trace.Visited[trace.Count - 1];
    // Measured flat, because the ray ignores heights. A wall within 0.01 of the target does not
    // block.
    trace.IsBlocked = Distance(OnPlane(end), OnPlane(to)) > 10 * Tolerance;
    // At the ray's own height: finding the ground's took as long as the rest, and only a ray's end point needs it.
    trace.End = {end, last};
    trace.IsInAir = true;
    return trace;
}

std::optional<RayHit> MeshQuery::Raycast(const Vector3& from, const Vector3& to, const Vector3& extents) const {
    const MeshLocation start = NearestInBox(from, extents);
    if (!start) {
        return std::nullopt;
    }
    const Trace trace = Cast(OriginOfRays(start), to);
    const Vector3& end = trace.End.Position;
    // A cast that gave up ends at its start, which is on the mesh already and needs no new height.
    const Vector3 ground = trace.IsInAir ? Vector3(end.x, OnPolygon(trace.End.Polygon, end).y, end.z) : end;
    return RayHit{ground, trace.IsBlocked};
}

bool MeshQuery::IsClear(const MeshLocation& from, const Vector3& to) const {
    return IsClear(OriginOfRays(from), to);
}

bool MeshQuery::IsClear(const RayOrigin& from, const Vector3& to) const {
    return !Cast(from, to).IsBlocked;
}

// Leaves the corridor alone if the ray is blocked. The corridor should start at the polygon of
// `from`.
bool MeshQuery::Shortcut(const MeshLocation& from, const Vector3& to, Corridor& corridor) const {
    const Trace trace = Cast(OriginOfRays(from), to);
    if (trace.IsBlocked) {
        return false;
    }
    // A ray that ends on a polygon further along joins the corridor there.
    const auto joint = std::ranges::find(corridor, trace.End.Polygon);
    // The ray ended on a polygon that the corridor lacks. The merge joins them at the furthest
    // polygon that they share, or changes nothing if there is none.
    if (joint == corridor.end()) {
        trace.MergeInto(corridor, dtMergeCorridorStartShortcut);
        return true;
    }
    // The ray's polygons replace all up to the joint. For a corridor A B C D E and a ray through A
    // F D, this drops A to D and puts A F D before E.
    corridor.erase(corridor.begin(), joint + 1);
    corridor.insert(corridor.begin(), trace.Visited.begin(), trace.Visited.begin() + trace.Count);
    return true;
}

MeshLocation MeshQuery::FindCorridor(const MeshLocation& from, const MeshLocation& to, Corridor& corridor) const {
    Trace trace = Cast(OriginOfRays(from), to.Position);
    // The cheap ray will do if it got to the target's polygon. An unblocked ray is not enough:
    // under a bridge it can reach the right x and z on the wrong floor, and then the full search
    // overwrites the trace.
    if (trace.End.Polygon != to.Polygon) {
        const dtQueryFilter& filter = FilterFor(areas);
        Search().findPath(from.Polygon, to.Polygon, &from.Position.x, &to.Position.x, &filter, trace.Visited.data(),
                          &trace.Count, MaxCorridor);
    }
    corridor.assign(trace.Visited.begin(), trace.Visited.begin() + trace.Count);
    // At least one polygon must remain, for the last one is read below.
    if (corridor.empty()) {
        corridor.push_back(from.Polygon);
    }
    // If the search stopped short, the end is the point of the last polygon that is nearest to the
    // target.
    return corridor.back() == to.Polygon ? to : MeshLocation{OnPolygon(corridor.back(), to.Position), corridor.back()};
}

int MeshQuery::FindCorners(const Vector3& from, const Vector3& to, const Corridor& corridor,
                           std::span<Vector3> corners) const {
    std::array<float, 3 * (MaxCorners + 2)> found;
    int foundCount = 0;
    // Two more than wanted are asked for: the start, which the loop skips, and one corner that may
    // be dropped as underfoot. For 4 corners, Detour may give 6 points.
    const int wanted = Min(static_cast<int>(corners.size()), MaxCorners);
    Search().findStraightPath(&from.x, &to.x, corridor.data(), static_cast<int>(corridor.size()), found.data(), nullptr,
                              nullptr, &foundCount, wanted + 2);
    int count = 0;
    for (int corner = 1; corner < foundCount && count < wanted; ++corner) {
        const Vector3 position(found[corner * 3], found[corner * 3 + 1], found[corner * 3 + 2]);
        // A corner that is underfoot gives no direction.
        if (count > 0 || Distance(OnPlane(position), OnPlane(from)) > 10 * Tolerance) {
            corners[count++] = position;
        }
    }
    return count;
}

Path MeshQuery::FindPath(const Vector3& from, const Vector3& to, const Vector3& extents) const {
    const MeshLocation start = NearestInBox(from, extents);
    const MeshLocation target = NearestInBox(to, extents);
    if (!start || !target) {
        return {};
    }
    Corridor corridor;
    const MeshLocation end = FindCorridor(start, target, corridor);
    std::array<Vector3, MaxCorners> corners;
    const int count = FindCorners(start.Position, end.Position, corridor, corners);

    // A full array may mean that corners were cut off, so it counts as partial too.
    const bool isComplete = end.Polygon == target.Polygon && count < MaxCorners;
    Path path{isComplete ? PathStatus::Complete : PathStatus::Partial, {start.Position}};
    // Looks from the last corner kept to the one after next, and drops the one between if the way
    // is clear. The last corner has none after it and always stays. Rays ignore height, hence the
    // extra test: a corner stays if leaving it out would join points 2 or more apart in height.
    for (int corner = 0; corner < count; ++corner) {
        // The search goes by the middles of edges, which leaves needless corners at the seams of open ground.
        const bool isNeedless = corner + 1 < count &&
                                IsClear(NearestInBox(path.Corners.back(), DefaultExtents), corners[corner + 1]) &&
                                std::abs(corners[corner + 1].y - path.Corners.back().y) < DefaultExtents.y;
        if (!isNeedless) {
            path.Corners.push_back(corners[corner]);
        }
    }
    return path;
}

MeshQuery::Trace MeshQuery::Slide(const MeshLocation& from, const Vector3& to) const {
    Trace trace;
    // A slide that fails stays where it was.
    trace.End = from;
    const dtQueryFilter& filter = FilterFor(areas);
    Vector3 end;
    Search().moveAlongSurface(from.Polygon, &from.Position.x, &to.x, &filter, &end.x, trace.Visited.data(),
                              &trace.Count, MaxCorridor);
    if (trace.Count > 0) {
        const PolygonId last = trace.Visited[trace.Count - 1];
        // Detour moves the point in the plane without fitting its height to the ground, so the
        // height is taken from the last polygon.
        trace.End = {{end.x, OnPolygon(last, end).y, end.z}, last};
    }
    return trace;
}

// The trace runs away from the old start, so the merge puts it in front in reverse. With a
// corridor A B C, a slide from A to B leaves B C, and one from A out to X gives X A B C.
MeshLocation MeshQuery::SlideStart(const MeshLocation& from, const Vector3& to, Corridor& corridor) const {
    const Trace trace = Slide(from, to);
    trace.MergeInto(corridor, dtMergeCorridorStartMoved);
    return trace.End;
}

// The mirror image at the far end: with A B C, a slide from C to D gives A B C D, and one back to
// B leaves A B.
MeshLocation MeshQuery::SlideEnd(const MeshLocation& from, const Vector3& to, Corridor& corridor) const {
    const Trace trace = Slide(from, to);
    trace.MergeInto(corridor, dtMergeCorridorEndMoved);
    return trace.End;
}

} // namespace Orvane::Navigation
