#include "platform/render/skinning.h"

#include <cstring>

namespace Orvane::Render {
namespace {

struct PosedVertex {
    Vector3 Position;
    Vector3 Normal; // not of length 1: the shader sees to that
};

// Reads one attribute of vertex after vertex, without the checks of MeshData::Get where the layout allows.
class VectorReader {
public:
    VectorReader(const MeshData& mesh, VertexAttribute attribute) : mesh(mesh), attribute(attribute) {
        const VertexElement& element = mesh.Layout()[attribute];
        if (element.Format == VertexFormat::Float && element.Dimension >= 3 && mesh.VertexCount() > 0) {
            first = mesh.StreamBytes(element.Stream).data() + element.Offset;
            stride = static_cast<std::size_t>(mesh.Layout().Stride(element.Stream));
        }
    }

    Vector3 operator[](std::size_t vertex) const {
        if (!first) {
            return Vector3(mesh.Get(attribute, static_cast<int>(vertex)));
        }
        float values[3];
        std::memcpy(values, first + vertex * stride, sizeof(values));
        return {values[0], values[1], values[2]};
    }

private:
    const MeshData& mesh;
    VertexAttribute attribute;
    const std::byte* first = nullptr;
    std::size_t stride = 0;
};

PosedVertex Moved(const Matrix4& matrix, const Vector3& position, const Vector3& normal) {
    return {Vector3(matrix[0] * position.x + matrix[1] * position.y + matrix[2] * position.z + matrix[3]),
            Vector3(matrix[0] * normal.x + matrix[1] * normal.y + matrix[2] * normal.z)};
}

} // namespace

void Skin(const MeshData& mesh, std::span<const Matrix4> bones, const Matrix4& unbent, int influences, MeshData& pose) {
    pose.DeclareVertices({{VertexAttribute::Position, 3}, {VertexAttribute::Normal, 3}}, mesh.VertexCount());
    const std::span<PosedVertex> posed = pose.Vertices<PosedVertex>();
    const VectorReader positions(mesh, VertexAttribute::Position);
    const VectorReader normals(mesh, VertexAttribute::Normal);
    const auto matrixOf = [&](int bone) -> const Matrix4& {
        return static_cast<std::size_t>(bone) < bones.size() ? bones[bone] : unbent;
    };

    const BoneWeight none;
    for (std::size_t vertex = 0; vertex < posed.size(); ++vertex) {
        const auto& [indices, weights] = vertex < mesh.BoneWeights.size() ? mesh.BoneWeights[vertex] : none;
        if (weights[1] <= 0 || influences < 2) {
            posed[vertex] = Moved(weights[0] > 0 ? matrixOf(indices[0]) : unbent, positions[vertex], normals[vertex]);
            continue;
        }
        Matrix4 blended(0);
        float total = 0;
        for (int slot = 0; slot < Min(influences, 4) && weights[slot] > 0; ++slot) {
            blended += matrixOf(indices[slot]) * weights[slot];
            total += weights[slot];
        }
        posed[vertex] = Moved(total > 0 ? blended / total : unbent, positions[vertex], normals[vertex]);
    }
}

} // namespace Orvane::Render
