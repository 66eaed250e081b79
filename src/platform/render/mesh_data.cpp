/*
 * Keeps a mesh's vertices as raw bytes in one or more streams whose shape the layout decides, and
 * its indices as bytes of two or four each. The attribute setters go through Fill, which has
 * Require add a missing attribute and then writes value by value with Set. Get, Set and the
 * recalculations find their bytes through OffsetOf, which checks the vertex. Layout, vertex count
 * and stream sizes must agree, so a change of layout or count is followed by Resize. Positions
 * come first when filling by attribute, since they set the count that the others are checked
 * against.
 */
#include "platform/render/mesh_data.h"

#include <algorithm>
#include <cstring>

#include "platform/base/exception.h"

namespace Orvane::Render {
namespace {

// Clamping comes first because a byte cannot hold a value outside 0 to 255: 0.2 becomes 51, and
// 2.0 becomes 255 instead of wrapping round.
std::byte ToByte(float value) {
    return static_cast<std::byte>(RoundToInt(Clamp01(value) * 255));
}

// A vector without length has no direction, so up stands in for it, as for a vertex that no
// triangle uses.
Vector3 DirectionOrUp(const Vector3& vector) {
    return Normalize(vector, Axis::Up);
}

} // namespace

Vector4 DefaultValueOf(VertexAttribute attribute) {
    switch (attribute) {
    case VertexAttribute::Color:
        return Vector4(1);
    case VertexAttribute::Normal:
        return {0, 1, 0, 0};
    default:
        return Vector4(0);
    }
}

// An empty layout makes every stride 0, so the streams shrink to nothing along with the vertex
// count.
void MeshData::Clear() {
    DeclareVertices({}, 0);
    indices.clear();
    indexFormat = IndexFormat::UInt32;
    Submeshes.clear();
    Bounds = {};
    BoneWeights.clear();
    BindPoses.clear();
    BoneNames.clear();
}

// Resizing comes before Fill, which refuses a count other than the current one. Other attributes
// keep their old bytes, and vertices added at the end start with zero bytes there until they are
// set.
void MeshData::SetPositions(std::span<const Vector3> positions) {
    Resize(static_cast<int>(positions.size()));
    Fill(VertexAttribute::Position, 3, positions.data(), positions.size());
    RecalculateBounds();
}

void MeshData::SetNormals(std::span<const Vector3> normals) {
    Fill(VertexAttribute::Normal, 3, normals.data(), normals.size());
}

void MeshData::SetColors(std::span<const Color> colors) {
    // Fill reads four packed floats for each colour, so the two types must have the same size.
    static_assert(sizeof(Color) == sizeof(Vector4));
    Fill(VertexAttribute::Color, 4, colors.data(), colors.size());
}

void MeshData::SetUvs(std::span<const Vector2> uvs) {
    Fill(VertexAttribute::Uv0, 2, uvs.data(), uvs.size());
}

void MeshData::SetTriangles(std::span<const int> triangles) {
    indices.clear();
    indexFormat = IndexFormat::UInt32;
    Submeshes.clear();
    AddSubmesh(triangles);
}

// The start is counted in indices, not bytes, so it survives the widening below: six narrow
// indices fill 12 bytes, then 24, and the new run starts at 6 either way.
void MeshData::AddSubmesh(std::span<const int> triangles) {
    const int first = IndexCount();
    // The incoming indices are 32 bits wide, and one buffer holds a single width. The old ones are
    // copied out before the buffer is overwritten, and the format changes last because Indices
    // checks the element size against it.
    if (indexFormat == IndexFormat::UInt16) {
        const auto narrow = Indices<std::uint16_t>();
        const std::vector<int> widened(narrow.begin(), narrow.end());
        const auto bytes = std::as_bytes(std::span(widened));
        indices.assign(bytes.begin(), bytes.end());
        indexFormat = IndexFormat::UInt32;
    }
    const auto bytes = std::as_bytes(triangles);
    indices.insert(indices.end(), bytes.begin(), bytes.end());
    Submeshes.push_back({first, static_cast<int>(triangles.size())});
}

// The bytes are not rearranged for the new layout, so whatever the streams held must be written
// again.
void MeshData::DeclareVertices(const VertexLayout& newLayout, int count) {
    layout = newLayout;
    Resize(count);
}

void MeshData::DeclareIndices(IndexFormat format, int count) {
    if (count < 0) {
        throw ArgumentOutOfRangeException("A mesh cannot have {0} indices", count);
    }
    // The format must be set before the resize, since IndexSize depends on it: six UInt16 indices
    // need 12 bytes, six UInt32 ones 24.
    indexFormat = format;
    indices.resize(static_cast<std::size_t>(count) * IndexSize());
    Submeshes.assign(1, {0, count});
}

int MeshData::IndexCount() const {
    return static_cast<int>(indices.size() / IndexSize());
}

// Components that the layout does not store keep the attribute's default, so a colour stored with
// three components reads with an alpha of 1. Formats other than Float are read as bytes from 0 to
// 255 and scaled to 0 to 1, so 51 reads as 0.2.
Vector4 MeshData::Get(VertexAttribute attribute, int vertex) const {
    const VertexElement& element = layout[attribute];
    const std::size_t offset = OffsetOf(element, vertex);
    Vector4 value = DefaultValueOf(attribute);
    for (int i = 0; i < element.Dimension; ++i) {
        const std::byte* bytes = streams[element.Stream].data() + offset;
        if (element.Format == VertexFormat::Float) {
            std::memcpy(&value[i], bytes + i * sizeof(float), sizeof(float));
        } else {
            value[i] = static_cast<float>(bytes[i]) / 255;
        }
    }
    return value;
}

// Writes just the components that the layout stores and drops the rest. In a byte format the value
// is clamped and rounded, so Get may return a slightly different one.
void MeshData::Set(VertexAttribute attribute, int vertex, const Vector4& value) {
    const VertexElement& element = layout[attribute];
    const std::size_t offset = OffsetOf(element, vertex);
    for (int i = 0; i < element.Dimension; ++i) {
        std::byte* bytes = streams[element.Stream].data() + offset;
        if (element.Format == VertexFormat::Float) {
            std::memcpy(bytes + i * sizeof(float), &value[i], sizeof(float));
        } else {
            bytes[i] = ToByte(value[i]);
        }
    }
}

int MeshData::Index(int at) const {
    if (at < 0 || at >= IndexCount()) {
        throw ArgumentOutOfRangeException("Index {0} is outside the mesh's {1} indices", at, IndexCount());
    }
    if (indexFormat == IndexFormat::UInt16) {
        return reinterpret_cast<const std::uint16_t*>(indices.data())[at];
    }
    return reinterpret_cast<const int*>(indices.data())[at];
}

bool MeshData::Contains(const Submesh& range) const {
    // Subtracting avoids the overflow that adding start and count could cause. With 6 indices, a
    // range of 3 from 4 fails because 3 is more than 2, while an empty range at 6 passes.
    return range.FirstIndex >= 0 && range.IndexCount >= 0 && range.IndexCount <= IndexCount() - range.FirstIndex;
}

void MeshData::RecalculateBounds() {
    // Starting from the first vertex rather than from zero keeps the origin out of the box of a
    // mesh that lies elsewhere. Without vertices the box is a point at the origin.
    Vector3 min = vertexCount > 0 ? Position(0) : Vector3(0);
    Vector3 max = min;
    for (int vertex = 1; vertex < vertexCount; ++vertex) {
        const Vector3 position = Position(vertex);
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    Bounds = Orvane::Bounds::FromCorners(min, max);
}

void MeshData::RecalculateNormals() {
    std::vector<Vector3> normals(static_cast<std::size_t>(vertexCount), Vector3(0));
    // Walks all indices in threes, whatever the submeshes say, and ignores one or two left over at
    // the end.
    for (int at = 0; at + 2 < IndexCount(); at += 3) {
        const Vector3 first = Position(Index(at));
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // large triangles weigh more in a shared vertex. Corners (0,0,0), (0,0,1), (1,0,0) give
        // (0,1,0), the side from which they run clockwise. Position also throws on a bad index
        // before it can reach the array below.
        const Vector3 normal = glm::cross(Position(Index(at + 1)) - first, Position(Index(at + 2)) - first);
        for (int corner = 0; corner < 3; ++corner) {
            normals[Index(at + corner)] += normal;
        }
    }
    std::ranges::transform(normals, normals.begin(), DirectionOrUp);
    SetNormals(normals);
}

// Indices of the part count from its own first vertex, so each is shifted: appended to 10
// vertices, its index 2 becomes 12. Bounds are not touched here.
void MeshData::Append(const MeshData& part) {
    const int firstVertex = AppendVertices(part, Matrix4(1));
    std::vector<int> triangles;
    for (const Submesh& submesh : part.Submeshes) {
        triangles.clear();
        for (int at = 0; at < submesh.IndexCount; ++at) {
            triangles.push_back(firstVertex + part.Index(submesh.FirstIndex + at));
        }
        AddSubmesh(triangles);
    }
    // Weights must exist for every vertex or for none. If either side has some, the other is
    // padded with zero weights: 10 vertices without and 4 with them give 14 entries, the last 4
    // from the part.
    if (!part.BoneWeights.empty() || !BoneWeights.empty()) {
        BoneWeights.resize(static_cast<std::size_t>(firstVertex));
        BoneWeights.insert(BoneWeights.end(), part.BoneWeights.begin(), part.BoneWeights.end());
        BoneWeights.resize(static_cast<std::size_t>(vertexCount));
    }
}

int MeshData::AppendVertices(const MeshData& part, const Matrix4& matrix) {
    const int first = vertexCount;
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling.
    // Doubling x turns (1,1,0) into (0.5,1,0) before normalizing. The matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    Resize(first + part.vertexCount);
    for (int index = 0; index < VertexAttributeCount; ++index) {
        const auto attribute = static_cast<VertexAttribute>(index);
        // An attribute new to this mesh is added, with defaults for the vertices already there.
        // One that only this mesh has is filled with what Get returns for the part, its default.
        if (part.layout.Has(attribute)) {
            Require(attribute, part.layout[attribute].Dimension);
        }
        for (int vertex = 0; layout.Has(attribute) && vertex < part.vertexCount; ++vertex) {
            Vector4 value = part.Get(attribute, vertex);
            if (attribute == VertexAttribute::Position) {
                value = matrix * Vector4(Vector3(value), 1);
            } else if (attribute == VertexAttribute::Normal) {
                value = Vector4(DirectionOrUp(normalMatrix * Vector3(value)), 0);
            }
            Set(attribute, first + vertex, value);
        }
    }
    return first;
}

void MeshData::Validate() const {
    for (const Submesh& submesh : Submeshes) {
        if (!Contains(submesh)) {
            throw InvalidOperationException("A submesh lies outside the mesh's {0} indices", IndexCount());
        }
    }
    const auto isInside = [this]<class T>(const T* values) {
        // Comparing as unsigned catches negative indices too: -1 becomes 4294967295, which is
        // above any vertex count.
        const auto limit = static_cast<std::uint32_t>(vertexCount);
        return std::all_of(values, values + IndexCount(), [limit](T index) { return index < limit; });
    };
    const bool isNarrow = indexFormat == IndexFormat::UInt16;
    if (!(isNarrow ? isInside(reinterpret_cast<const std::uint16_t*>(indices.data()))
                   : isInside(reinterpret_cast<const std::uint32_t*>(indices.data())))) {
        throw InvalidOperationException("An index points outside the mesh's {0} vertices", vertexCount);
    }
    if (!BoneWeights.empty() && std::ssize(BoneWeights) != vertexCount) {
        throw InvalidOperationException("There are {0} bone weights for {1} vertices", BoneWeights.size(), vertexCount);
    }
}

std::span<std::byte> MeshData::CheckedStream(int stream, std::size_t vertexSize) {
    if (static_cast<std::size_t>(layout.Stride(stream)) != vertexSize) {
        throw ArgumentException("A vertex of stream {0} has {1} bytes, not {2}", stream, layout.Stride(stream),
                                vertexSize);
    }
    return streams[stream];
}

std::span<std::byte> MeshData::CheckedIndices(std::size_t elementSize) {
    // Accepts a single index or a whole triangle: 2 or 6 bytes for UInt16, 4 or 12 for UInt32.
    if (elementSize != IndexSize() && elementSize != 3 * IndexSize()) {
        throw ArgumentException("An index has {0} bytes, which does not suit elements of {1}", IndexSize(),
                                elementSize);
    }
    return indices;
}

std::size_t MeshData::OffsetOf(const VertexElement& element, int vertex) const {
    if (vertex < 0 || vertex >= vertexCount) {
        throw ArgumentOutOfRangeException("Vertex {0} is outside the mesh's {1} vertices", vertex, vertexCount);
    }
    // Widening before the multiplication keeps large meshes from overflowing an int. Vertex 2 with
    // a stride of 24 and an element offset of 12 starts at byte 60.
    return static_cast<std::size_t>(vertex) * layout.Stride(element.Stream) + element.Offset;
}

// Gives a missing attribute a stream of its own, with the value that a shader would have read without it.
void MeshData::Require(VertexAttribute attribute, int dimension) {
    // An attribute already present keeps its own dimension and format; the one asked for is
    // ignored.
    if (layout.Has(attribute)) {
        return;
    }
    // The first stream with no stride is unused, so the existing streams keep their strides and
    // bytes.
    int stream = 0;
    while (layout.Stride(stream) > 0) {
        ++stream;
    }
    layout.Add({.Attribute = attribute, .Dimension = dimension, .Stream = stream});
    // The count stays the same, but the new stream needs its bytes before Set writes to them.
    Resize(vertexCount);
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        Set(attribute, vertex, DefaultValueOf(attribute));
    }
}

void MeshData::Resize(int count) {
    if (count < 0) {
        throw ArgumentOutOfRangeException("A mesh cannot have {0} vertices", count);
    }
    vertexCount = count;
    for (int stream = 0; stream < MaxVertexStreams; ++stream) {
        streams[stream].resize(static_cast<std::size_t>(count) * layout.Stride(stream));
    }
}

void MeshData::Fill(VertexAttribute attribute, int dimension, const void* values, std::size_t count) {
    if (count != static_cast<std::size_t>(vertexCount)) {
        throw ArgumentException("{0} values were given for {1} vertices", count, vertexCount);
    }
    Require(attribute, dimension);
    const std::size_t valueSize = dimension * sizeof(float);
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        // Starts at zero so that an attribute stored with more components than were given gets
        // zeros in the rest: a Uv0 stored with four reads (u, v, 0, 0).
        Vector4 value(0);
        std::memcpy(&value, static_cast<const std::byte*>(values) + vertex * valueSize, valueSize);
        Set(attribute, vertex, value);
    }
}

} // namespace Orvane::Render
