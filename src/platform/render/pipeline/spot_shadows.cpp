/*
 * Turns the discs gathered since the last Clear into one mesh of flat squares, four vertices and
 * six indices each, and hands it to the list as a single see-through call.
 */
#include "platform/render/pipeline/spot_shadows.h"

#include "platform/render/standard_shaders.h"

namespace Orvane::Render {
namespace {

// Lifted a little, so that the discs do not flicker against the ground.
constexpr float HeightAboveGround = 0.03f;

// The fields must lie as Submit declares the attributes: three floats, then two.
struct SpotVertex {
    Vector3 Position;
    Vector2 Uv;
};

} // namespace

SpotShadows::SpotShadows() : material(StandardShaders::Unlit) {
    material.SetKeyword("SOFT_DISC", true);
    material.SetColor("_BaseColor", Colors::Black.WithAlpha(0.5f));
    material.SetQueue(RenderQueue::LastOpaque + 1);
}

void SpotShadows::Submit(DrawList& list) {
    if (spots.empty()) {
        return;
    }
    const int count = static_cast<int>(spots.size());
    MeshData& data = mesh.Edit();
    data.DeclareVertices({{VertexAttribute::Position, 3}, {VertexAttribute::Uv0, 2}}, count * 4);
    data.DeclareIndices(IndexFormat::UInt32, count * 6);
    auto vertex = data.Vertices<SpotVertex>().begin();
    auto index = data.Indices<int>().begin();
    for (int first = 0; const Vector4& spot : spots) {
        for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            // With a radius of 2, the uv (0, 1) becomes the offset (-2, 2).
            const Vector2 offset = (uv * 2.0f - 1.0f) * spot.w;
            *vertex++ = {Vector3(spot) + Vector3(offset.x, HeightAboveGround, offset.y), uv};
        }
        // The second disc gets 4, 5, 6 and 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            *index++ = first + corner;
        }
        first += 4;
    }
    list.Add({.Mesh = &mesh, .Range = data.Submeshes.front(), .Material = &material});
}

} // namespace Orvane::Render
