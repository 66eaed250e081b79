#include "platform/render/pipeline/merged_casters.h"

#include <algorithm>
#include <numeric>

#include "platform/render/standard_shaders.h"
#include "platform/render/vector_reader.h"

namespace Orvane::Render {
namespace {

constexpr int MostIndices = 4500;

// A triangle with a bad index is left out; drawing the mesh itself reports it.
template <class Index>
void AppendCorners(std::vector<Vector3>& corners, const DrawCall& call) {
    const MeshData& placed = (call.Pose ? call.Pose : call.Mesh)->Data();
    const VectorReader positions(placed, VertexAttribute::Position);
    const auto* indices = reinterpret_cast<const Index*>(call.Mesh->Data().IndexBytes().data()) + call.Range.FirstIndex;
    const bool isInWorld = call.ToWorld == IdentityMatrix;
    const bool isMirrored = Mirrors(call.ToWorld);
    for (int at = 0; at + 2 < call.Range.IndexCount; at += 3) {
        const std::array triangle{indices[at], indices[at + (isMirrored ? 2 : 1)], indices[at + (isMirrored ? 1 : 2)]};
        if (std::cmp_greater_equal(std::ranges::max(triangle), placed.VertexCount())) {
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
    if (call.Range.IndexCount > MostIndices || !data.Contains(call.Range) || !call.Bones.empty()) {
        return false;
    }
    if (data.GetIndexFormat() == IndexFormat::UInt16) {
        AppendCorners<std::uint16_t>(corners, call);
    } else {
        AppendCorners<std::uint32_t>(corners, call);
    }
    return true;
}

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
