/*
 * Copies the triangles of small draw calls into one list of corners in world space and turns that
 * list into a single mesh. TryAdd picks the positions, bent by bones, from a pose or from the mesh
 * itself, and Append places them. Finish then builds the mesh from what has gathered since the
 * last Clear, which has to come before the first TryAdd of a shadow map.
 */
#include "platform/render/pipeline/merged_casters.h"

#include <algorithm>
#include <numeric>

#include "platform/render/quality.h"
#include "platform/render/skinning.h"
#include "platform/render/standard_shaders.h"
#include "platform/render/vector_reader.h"

namespace Orvane::Render {
namespace {

constexpr int MostIndices = 4500;

// A triangle with a bad index is left out; drawing the mesh itself reports it.
template <class Index, class Positions>
void AppendCorners(std::vector<Vector3>& corners, const DrawCall& call, int vertexCount, const Positions& positions) {
    // The indices come from the call's own mesh, even where a pose supplies the positions.
    const auto* indices = reinterpret_cast<const Index*>(call.Mesh->Data().IndexBytes().data()) + call.Range.FirstIndex;
    const bool isInWorld = call.ToWorld == IdentityMatrix;
    // Mirroring turns a triangle's winding round, so two corners are swapped to keep its facing:
    // 4, 5, 6 goes in as 4, 6, 5.
    const bool isMirrored = Mirrors(call.ToWorld);
    for (int at = 0; at + 2 < call.Range.IndexCount; at += 3) {
        const std::array triangle{indices[at], indices[at + (isMirrored ? 2 : 1)], indices[at + (isMirrored ? 1 : 2)]};
        if (std::cmp_greater_equal(std::ranges::max(triangle), vertexCount)) {
            continue;
        }
        for (const Index vertex : triangle) {
            corners.push_back(isInWorld ? positions[vertex] : TransformPoint(call.ToWorld, positions[vertex]));
        }
    }
}

} // namespace

MergedCasters::MergedCasters() : material(StandardShaders::SimpleLit) {}

bool MergedCasters::TryAdd(const DrawCall& call) {
    const MeshData& data = call.Mesh->Data();
    // A refused call is left to the caller to draw by itself.
    if (call.Range.IndexCount > MostIndices || !data.Contains(call.Range)) {
        return false;
    }
    if (!call.Bones.empty()) {
        Append(call, data.VertexCount(), Bent(call));
    } else {
        const MeshData& placed = (call.Pose ? call.Pose : call.Mesh)->Data();
        Append(call, placed.VertexCount(), VectorReader(placed, VertexAttribute::Position));
    }
    return true;
}

template <class Positions>
void MergedCasters::Append(const DrawCall& call, int vertexCount, const Positions& positions) {
    if (call.Mesh->Data().GetIndexFormat() == IndexFormat::UInt16) {
        AppendCorners<std::uint16_t>(corners, call, vertexCount, positions);
    } else {
        AppendCorners<std::uint32_t>(corners, call, vertexCount, positions);
    }
}

// The submeshes of a figure come one after the other, and are bent once.
const std::vector<Vector3>& MergedCasters::Bent(const DrawCall& call) {
    // Only the addresses are compared, so bones changed in place are noticed only after Clear. The
    // result holds until another figure is bent.
    if (call.Mesh != bentMesh || call.Bones.data() != bentBy) {
        SkinPositions(call.Mesh->Data(), call.Bones, Quality::Preset().SkinWeights, bent);
        bentMesh = call.Mesh;
        bentBy = call.Bones.data();
    }
    return bent;
}

// Corners are not shared, so the indices simply count up from 0. The returned call points into
// this object.
DrawCall MergedCasters::Finish() {
    const int count = static_cast<int>(corners.size());
    MeshData& data = mesh.Edit();
    data.DeclareVertices({{VertexAttribute::Position, 3}}, count);
    std::ranges::copy(corners, data.Vertices<Vector3>().begin());
    data.DeclareIndices(IndexFormat::UInt32, count);
    const std::span<int> indices = data.Indices<int>();
    std::iota(indices.begin(), indices.end(), 0);
    return {.Mesh = &mesh, .Range = {0, count}, .Material = &material};
}

} // namespace Orvane::Render
