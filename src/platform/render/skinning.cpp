/*
 * Bends vertices by the weighted matrices of their bones, and prepares the same weights for a
 * vertex shader. Skin and SkinPositions share Bend, which settles on one matrix for a vertex and
 * hands it to a callback that writes the result. The first weight that is not above 0 ends a
 * vertex's list, so used slots must come first. Vertices without weights, and bones out of range,
 * take the unbent matrix.
 */
#include "platform/render/skinning.h"

#include <utility>

#include "platform/render/vector_reader.h"

namespace Orvane::Render {
namespace {

// Skin writes the pose's vertices through this type, so its members must match the attributes
// declared there in order and size.
struct PosedVertex {
    Vector3 Position;
    Vector3 Normal; // not of length 1: the shader sees to that
};

// The fourth column is the translation: it moves a position, but must not touch a normal, which is
// only a direction.
PosedVertex Moved(const Matrix4& matrix, const Vector3& position, const Vector3& normal) {
    return {Vector3(matrix[0] * position.x + matrix[1] * position.y + matrix[2] * position.z + matrix[3]),
            Vector3(matrix[0] * normal.x + matrix[1] * normal.y + matrix[2] * normal.z)};
}

// Calls `moved` with each vertex and the matrix that moves it.
template <class OnVertex>
void Bend(const MeshData& mesh, std::span<const Matrix4> bones, const Matrix4& unbent, int influences,
          OnVertex&& moved) {
    const auto matrixOf = [&](int bone) -> const Matrix4& {
        // The cast makes a negative number huge, so one comparison covers both ends: with 20
        // bones, -1 and 20 both give the unbent matrix.
        return static_cast<std::size_t>(bone) < bones.size() ? bones[bone] : unbent;
    };
    const BoneWeight none;
    for (std::size_t vertex = 0; std::cmp_less(vertex, mesh.VertexCount()); ++vertex) {
        const auto& [indices, weights] = vertex < mesh.BoneWeights.size() ? mesh.BoneWeights[vertex] : none;
        // A single bone needs no blending: its matrix times 0.7, divided by 0.7, would be the same
        // matrix again.
        if (weights[1] <= 0 || influences < 2) {
            moved(vertex, weights[0] > 0 ? matrixOf(indices[0]) : unbent);
            continue;
        }
        Matrix4 blended(0);
        float total = 0;
        // With 2 influences, weights of 0.5, 0.3 and 0.2 stop at a total of 0.8. Dividing by it
        // makes them count as 0.625 and 0.375; without that, the vertex would be pulled towards
        // the origin.
        for (int slot = 0; slot < Min(influences, 4) && weights[slot] > 0; ++slot) {
            blended += matrixOf(indices[slot]) * weights[slot];
            total += weights[slot];
        }
        // The total stays 0 when the first weight is 0 though the second is not, and must not be
        // divided by.
        moved(vertex, total > 0 ? blended / total : unbent);
    }
}

} // namespace

void PrepareSkinVertices(const MeshData& mesh, std::span<SkinVertex> skin) {
    // The index just past the last bone, where the palette of SkinnedMeshRenderer holds the root's
    // matrix.
    const auto unbent = static_cast<int>(mesh.BindPoses.size());
    const BoneWeight none;
    for (std::size_t vertex = 0; vertex < skin.size(); ++vertex) {
        const auto& [bones, weights] = vertex < mesh.BoneWeights.size() ? mesh.BoneWeights[vertex] : none;
        SkinVertex& prepared = skin[vertex];
        prepared = {};
        // Full weight on the root's matrix, so that the vertex moves with the figure as a whole.
        if (weights[0] <= 0) {
            prepared.Bones[0] = static_cast<float>(unbent);
            prepared.Weights[0] = 1;
            continue;
        }
        // Weights go over as they are, without the division and the limit on influences that Bend
        // applies.
        for (std::size_t slot = 0; slot < bones.size() && weights[slot] > 0; ++slot) {
            const bool isKnown = bones[slot] >= 0 && bones[slot] < unbent;
            prepared.Bones[slot] = static_cast<float>(isKnown ? bones[slot] : unbent);
            prepared.Weights[slot] = weights[slot];
        }
    }
}

void Skin(const MeshData& mesh, std::span<const Matrix4> bones, const Matrix4& unbent, int influences, MeshData& pose) {
    // Must come before the span is taken, as it sets the layout and the number of the vertices.
    pose.DeclareVertices({{VertexAttribute::Position, 3}, {VertexAttribute::Normal, 3}}, mesh.VertexCount());
    const std::span<PosedVertex> posed = pose.Vertices<PosedVertex>();
    const VectorReader positions(mesh, VertexAttribute::Position);
    const VectorReader normals(mesh, VertexAttribute::Normal);
    Bend(mesh, bones, unbent, influences, [&](std::size_t vertex, const Matrix4& matrix) {
        posed[vertex] = Moved(matrix, positions[vertex], normals[vertex]);
    });
}

void SkinPositions(const MeshData& mesh, std::span<const Matrix4> palette, int influences,
                   std::vector<Vector3>& positions) {
    positions.resize(static_cast<std::size_t>(mesh.VertexCount()));
    // An empty palette has no last matrix to use, so only the number of positions is set.
    if (palette.empty()) {
        return;
    }
    const VectorReader unbent(mesh, VertexAttribute::Position);
    // Expects the bones first and the root's matrix last.
    Bend(mesh, palette.first(palette.size() - 1), palette.back(), influences,
         [&](std::size_t vertex, const Matrix4& matrix) {
             const Vector3 position = unbent[vertex];
             positions[vertex] =
                 Vector3(matrix[0] * position.x + matrix[1] * position.y + matrix[2] * position.z + matrix[3]);
         });
}

} // namespace Orvane::Render
