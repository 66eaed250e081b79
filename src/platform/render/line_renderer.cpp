/*
 * Builds a camera-facing strip of triangles through the points, anew at each Submit because its
 * shape depends on the eye. Each point gives two vertices, one on either side.
 */
#include "platform/render/line_renderer.h"

#include "platform/scene/transform.h"

namespace Orvane::Render {
namespace {

// The fields must match the order and sizes that BuildRibbon declares: 3, 4 and 2 floats.
struct RibbonVertex {
    Vector3 Position;
    Orvane::Color Color;
    Vector2 Uv;
};

} // namespace

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds{Positions.empty() ? GetTransform().Position() : WorldPoint(0)};
    for (int index = 1; index < std::ssize(Positions); ++index) {
        bounds.Include(WorldPoint(index));
    }
    // The ribbon reaches half its width to each side, so this leaves room for a WidthCurve of up
    // to 2.
    bounds.Extents += Vector3(Width);
    return bounds;
}

void LineRenderer::Submit(DrawList& list) {
    if (Positions.size() >= 2) {
        BuildRibbon(list.GetView().Position);
        SubmitMaterials(list, {.Mesh = &ribbon});
    }
}

// An index past either end means that end.
Vector3 LineRenderer::WorldPoint(int index) const {
    // Needs at least one position.
    const Vector3& position = Positions[Clamp(index, 0, static_cast<int>(Positions.size()) - 1)];
    return UsesWorldSpace ? position : GetTransform().PointToWorld(position);
}

void LineRenderer::BuildRibbon(const Vector3& eye) {
    const int count = static_cast<int>(Positions.size());
    float length = 0;
    for (int index = 1; index < count; ++index) {
        length += Distance(WorldPoint(index - 1), WorldPoint(index));
    }

    MeshData& data = ribbon.Edit();
    data.DeclareVertices({{VertexAttribute::Position, 3}, {VertexAttribute::Color, 4}, {VertexAttribute::Uv0, 2}},
                         count * 2);
    auto vertex = data.Vertices<RibbonVertex>().begin();
    float travelled = 0;
    for (int index = 0; index < count; ++index) {
        const Vector3 point = WorldPoint(index);
        travelled += Distance(WorldPoint(index - 1), point);
        // Points that all coincide have no length to divide by.
        const float u = length > 0 ? travelled / length : 0;
        // The direction between both neighbours; at the ends the clamped index makes it that of
        // the single segment.
        const Vector3 along = WorldPoint(index + 1) - WorldPoint(index - 1);
        const Vector3 side = Normalize(Cross(along, eye - point)) * (Width * WidthCurve.Evaluate(u) / 2);
        const Color color = Lerp(StartColor, EndColor, u);
        *vertex++ = {point - side, color, {u, 0}};
        *vertex++ = {point + side, color, {u, 1}};
    }

    data.DeclareIndices(IndexFormat::UInt32, (count - 1) * 6);
    auto index = data.Indices<int>().begin();
    for (int segment = 0; segment < count - 1; ++segment) {
        // Two triangles sharing an edge: segment 1 gives 2, 3, 4 and 4, 3, 5.
        for (const int corner : {0, 1, 2, 2, 1, 3}) {
            *index++ = segment * 2 + corner;
        }
    }
}

} // namespace Orvane::Render
