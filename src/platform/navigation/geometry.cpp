/*
 * Turns triangles, boxes and cylinders into the shapes that navigation works with. Ground collects
 * placed vertices, three to a triangle, while a Barrier is an outline on the ground plane with a
 * bottom and a top. Boxes of both kinds start from the same eight numbered corners.
 */
#include "platform/navigation/geometry.h"

#include <algorithm>
#include <array>

#include "platform/base/exception.h"

namespace Orvane::Navigation {

namespace {

// Bits 0, 1 and 2 of a corner's number say whether it is on the far side in x, y and z.
std::array<Vector3, 8> CornersOf(const Bounds& box) {
    std::array<Vector3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        // The extents are made positive, so that the numbering holds for a box given inside out.
        // Corner 5, binary 101, is far in x and z and near in y.
        corners[corner] = box.Center + glm::abs(box.Extents) * side;
    }
    return corners;
}

// Builds one half of the hull along the sorted points and the other on the way back. Needs at
// least one point.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::ranges::sort(points, {}, [](const Vector2& point) { return std::pair(point.x, point.y); });
    std::vector<Vector2> hull;
    for (int half = 0; half < 2; ++half) {
        const std::size_t start = hull.size();
        for (const Vector2& point : points) {
            // Drops points that turn the wrong way, lie on a straight edge or repeat. Counting
            // from start keeps the second half from eating into the first.
            while (hull.size() >= start + 2 && Turn(hull.back() - hull.end()[-2], point - hull.back()) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of each half is the first of the other.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

} // namespace

void Ground::AddTriangles(std::span<const Vector3> vertices, std::span<const int> indexes, const Matrix4& placement) {
    // Mirroring turns triangles inside out; swapping two corners turns them back.
    const bool isMirrored = glm::determinant(placement) < 0;
    for (std::size_t first = 0; first + 3 <= indexes.size(); first += 3) {
        for (const int corner : {0, isMirrored ? 2 : 1, isMirrored ? 1 : 2}) {
            // A negative index becomes a huge one here, so a single test catches both ends.
            const auto index = static_cast<std::size_t>(indexes[first + corner]);
            if (index >= vertices.size()) {
                throw ArgumentOutOfRangeException("There is no vertex {0}", indexes[first + corner]);
            }
            Vertices.push_back(TransformPoint(placement, vertices[index]));
        }
    }
}

void Ground::AddBox(const Bounds& box, const Matrix4& placement) {
    // Two triangles for each face, by the corner numbers of CornersOf.
    static constexpr int Faces[] = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                    4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    AddTriangles(CornersOf(box), Faces, placement);
}

Bounds Ground::Extent() const {
    // Starts at a vertex, so that the origin is not drawn in.
    Bounds extent{Vertices.empty() ? Vector3() : Vertices.front()};
    for (const Vector3& vertex : Vertices) {
        extent.Include(vertex);
    }
    return extent;
}

Barrier Barrier::Box(const Bounds& box, const Matrix4& placement) {
    Barrier barrier{.Bottom = Infinity, .Top = -Infinity};
    for (const Vector3& corner : CornersOf(box)) {
        const Vector3 placed = TransformPoint(placement, corner);
        barrier.Outline.push_back(OnPlane(placed));
        barrier.Bottom = Min(barrier.Bottom, placed.y);
        barrier.Top = Max(barrier.Top, placed.y);
    }
    barrier.Outline = ConvexHull(std::move(barrier.Outline));
    return barrier;
}

Barrier Barrier::Cylinder(const Vector3& center, float radius, float height) {
    constexpr int Sides = 12;
    Barrier barrier{.Bottom = center.y - height / 2, .Top = center.y + height / 2};
    for (int side = 0; side < Sides; ++side) {
        const float angle = 2 * Pi * static_cast<float>(side) / Sides;
        // The corners lie on the circle, so the middle of a side is only about 0.97 of the radius
        // out.
        barrier.Outline.push_back(OnPlane(center) + Vector2(std::cos(angle), std::sin(angle)) * radius);
    }
    return barrier;
}

Bounds Barrier::Extent() const {
    // The first corner brings in the bottom, the loop the top.
    Bounds extent{Outline.empty() ? Vector3() : InSpace(Outline.front()) + Axis::Up * Bottom};
    for (const Vector2& corner : Outline) {
        extent.Include(InSpace(corner) + Axis::Up * Top);
    }
    return extent;
}

bool IsPlausible(const Vector3& position) {
    // NaN fails the comparison too, and so is not plausible.
    return glm::all(glm::lessThan(glm::abs(position), Vector3(1e5f)));
}

} // namespace Orvane::Navigation
