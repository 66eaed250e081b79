#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/math/bounds.h"
#include "platform/base/math/color.h"
#include "platform/base/math/vector.h"
#include "platform/render/vertex_layout.h"

namespace Orvane::Render {

enum class IndexFormat : std::uint8_t { UInt16, UInt32 };

// A run of triangles that is drawn with one material.
struct Submesh {
    int FirstIndex = 0;
    int IndexCount = 0;
};

// The bones that move one vertex, the strongest first. The weights add up to 1.
struct BoneWeight {
    std::array<int, 4> Bones{};
    std::array<float, 4> Weights{};
};

// What is read of an attribute that a mesh lacks.
Vector4 DefaultValueOf(VertexAttribute attribute);

// Whether the matrix turns triangles inside out.
inline bool Mirrors(const Matrix4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

// The geometry of a mesh. A triangle faces the side from which its corners run clockwise.
// Clearing and refilling keeps the memory, so geometry that is rebuilt every frame does not allocate.
class MeshData {
public:
    void Clear();

    // Filling one attribute at a time. The positions decide the vertex count; the others must match it.
    void SetPositions(std::span<const Vector3> positions);
    void SetNormals(std::span<const Vector3> normals);
    void SetColors(std::span<const Color> colors);
    void SetUvs(std::span<const Vector2> uvs);
    // Replaces all triangles by one submesh.
    void SetTriangles(std::span<const int> triangles);
    void AddSubmesh(std::span<const int> triangles);

    // Filling whole streams: declare them, then write through the views. T is as large as one vertex of the stream,
    // or as one index or one triangle.
    void DeclareVertices(const VertexLayout& newLayout, int count);
    // Makes one submesh of all the indices.
    void DeclareIndices(IndexFormat format, int count);
    template <class T>
    std::span<T> Vertices(int stream = 0) {
        return As<T>(CheckedStream(stream, sizeof(T)));
    }
    template <class T>
    std::span<T> Indices() {
        return As<T>(CheckedIndices(sizeof(T)));
    }

    const VertexLayout& Layout() const { return layout; }
    int VertexCount() const { return vertexCount; }
    int IndexCount() const;
    IndexFormat GetIndexFormat() const { return indexFormat; }
    std::span<const std::byte> StreamBytes(int stream) const { return streams.at(static_cast<std::size_t>(stream)); }
    std::span<const std::byte> IndexBytes() const { return indices; }

    // Reading and writing single values, whatever the layout.
    Vector4 Get(VertexAttribute attribute, int vertex) const;
    void Set(VertexAttribute attribute, int vertex, const Vector4& value);
    Vector3 Position(int vertex) const { return Vector3(Get(VertexAttribute::Position, vertex)); }
    int Index(int at) const;
    // Whether all of the range lies among the indices.
    bool Contains(const Submesh& range) const;

    void RecalculateBounds();
    // A vertex gets the mean normal of its triangles: they look flat where they share no vertices.
    void RecalculateNormals();

    // Adds the vertices of `part` once and each of its submeshes as a submesh; bone weights come along unchanged.
    void Append(const MeshData& part);
    // Adds the vertices of `part`, placed by `matrix`, and no triangles. Returns the index of the first.
    int AppendVertices(const MeshData& part, const Matrix4& matrix);

    // Throws when an index, a submesh or the bone weights point outside the data.
    void Validate() const;

    std::vector<Submesh> Submeshes;
    Orvane::Bounds Bounds;
    std::vector<BoneWeight> BoneWeights; // one for each vertex, or none
    std::vector<Matrix4> BindPoses;      // for each bone, from the mesh's space into the bone's
    std::vector<std::string> BoneNames;  // for each bone, or none

private:
    template <class T>
    static std::span<T> As(std::span<std::byte> bytes) {
        return {reinterpret_cast<T*>(bytes.data()), bytes.size() / sizeof(T)};
    }
    std::span<std::byte> CheckedStream(int stream, std::size_t vertexSize);
    std::span<std::byte> CheckedIndices(std::size_t elementSize);
    std::size_t IndexSize() const { return indexFormat == IndexFormat::UInt16 ? 2 : 4; }
    std::size_t OffsetOf(const VertexElement& element, int vertex) const;
    void Require(VertexAttribute attribute, int dimension);
    void Resize(int count);
    void Fill(VertexAttribute attribute, int dimension, const void* values, std::size_t count);

    VertexLayout layout;
    int vertexCount = 0;
    std::array<std::vector<std::byte>, MaxVertexStreams> streams;
    IndexFormat indexFormat = IndexFormat::UInt32;
    std::vector<std::byte> indices;
};

} // namespace Orvane::Render
