/*
 * Reads vectors straight from a mesh's vertex stream if they are stored as at least three floats,
 * and through MeshData::Get otherwise. The constructor chooses the way once, so the mesh must
 * outlive the reader and keep its layout and storage meanwhile.
 */
#pragma once

#include <cstring>

#include "platform/render/mesh_data.h"

namespace Orvane::Render {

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

    // The direct way checks no range: `vertex` must be below the vertex count.
    Vector3 operator[](std::size_t vertex) const {
        if (!first) {
            return Vector3(mesh.Get(attribute, static_cast<int>(vertex)));
        }
        float values[3];
        // Copying the bytes avoids any demand on their alignment.
        std::memcpy(values, first + vertex * stride, sizeof(values));
        return {values[0], values[1], values[2]};
    }

private:
    const MeshData& mesh;
    VertexAttribute attribute;
    const std::byte* first = nullptr;
    std::size_t stride = 0;
};

} // namespace Orvane::Render
