/*
 * Builds the polygon from rings of quads, one quad per corner and ring. CornerAt gives the points
 * of a ring at a chosen inset, and BuildMesh stacks the soft outer edge, the body and, for a
 * border, a soft inner edge.
 */
#include "platform/canvas/polygon_graphic.h"

namespace Orvane::Canvas {
namespace {

// The outer edge fades out over this many units, in place of anti-aliasing.
constexpr float Fringe = 1.5f;

} // namespace

void PolygonGraphic::SetCorners(std::span<const float> shares) {
    corners.assign(shares.begin(), shares.end());
    MarkMeshDirty();
}

// The index wraps, so the last quad closes on corner 0. With a share of 0.5 in a 200 by 100
// rectangle the radius is 25, and an inset of 5 leaves 20. It stops at 0, so a large inset ends in
// the middle.
Vector2 PolygonGraphic::CornerAt(std::size_t index, float inset) const {
    const Rect rect = GetRect().LocalRect();
    const std::size_t corner = index % corners.size();
    const float angle = 2 * Pi * static_cast<float>(corner) / static_cast<float>(corners.size());
    const float radius = Max(corners[corner] * Min(rect.Width, rect.Height) / 2 - inset, 0);
    return rect.Center() + Vector2(std::sin(angle), std::cos(angle)) * radius;
}

void PolygonGraphic::BuildMesh(CanvasMesh& mesh) {
    const auto addRing = [&](float outerInset, const Color& outer, float innerInset, const Color& inner) {
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            mesh.AddQuad({Vertex{CornerAt(corner, outerInset), outer}, Vertex{CornerAt(corner + 1, outerInset), outer},
                          Vertex{CornerAt(corner + 1, innerInset), inner},
                          Vertex{CornerAt(corner, innerInset), inner}});
        }
    };
    const Color solid = GetColor();
    addRing(-Fringe, solid.WithAlpha(0), 0, solid);
    // An infinite inset pulls the inner points to the centre, which fills the polygon.
    addRing(0, solid, thickness > 0 ? thickness : Infinity, solid);
    if (thickness > 0) {
        addRing(thickness, solid, thickness + Fringe, solid.WithAlpha(0));
    }
}

} // namespace Orvane::Canvas
