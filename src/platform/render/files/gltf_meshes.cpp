/*
 * Builds one MeshData from the primitives of a mesh. For each primitive, the attributes are read
 * as four-component vectors, the indices of any triangle mode become a plain triangle list, and
 * all attributes are then gathered through one list of vertices so that they stay in step.
 * Positions and normals have x mirrored, which is why the triangles are reversed as well.
 */
#include <numeric>

#include "platform/render/files/gltf_document.h"

namespace Orvane::Render::Gltf {
namespace {

// The attributes of a primitive as the file has them; one that it lacks is empty.
class Attributes {
public:
    Attributes(const Document& document, const tinygltf::Primitive& primitive) {
        const auto read = [&](const char* name, const Vector4& padding = Vector4(0)) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? std::vector<Vector4>()
                                                       : ReadVectors(document, found->second, padding);
        };
        Positions = read("POSITION");
        Normals = read("NORMAL");
        // Colours without alpha are padded with 1 and so come out opaque.
        Colors = read("COLOR_0", Vector4(1));
        Uvs = read("TEXCOORD_0");
        Joints = read("JOINTS_0");
        Weights = read("WEIGHTS_0");
    }

    std::vector<Vector4> Positions;
    std::vector<Vector4> Normals;
    std::vector<Vector4> Colors;
    std::vector<Vector4> Uvs;
    std::vector<Vector4> Joints;
    std::vector<Vector4> Weights;
};

std::vector<int> Sequence(std::size_t count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// Mirroring x would turn the faces inside out, so each triangle is reversed.
std::vector<int> Triangles(const std::vector<int>& indices, int mode) {
    std::vector<int> triangles;
    // A negative mode means that none was given, and counts as a triangle list.
    const bool isList = mode == TINYGLTF_MODE_TRIANGLES || mode < 0;
    if (!isList && mode != TINYGLTF_MODE_TRIANGLE_STRIP && mode != TINYGLTF_MODE_TRIANGLE_FAN) {
        throw FormatException("a primitive is made of points or lines");
    }
    // Indices left over at the end are dropped: a list of five gives one triangle. Strips and fans
    // move on by one index, lists by three.
    for (std::size_t at = 0; at + 2 < indices.size(); at += isList ? 3 : 1) {
        // Every second triangle of a strip already runs the other way. Indices 0 1 2 3 give 0 2 1
        // and then 1 2 3; as a fan they give 0 2 1 and 0 3 2.
        const bool isTurned = mode == TINYGLTF_MODE_TRIANGLE_STRIP && at % 2 == 1;
        triangles.insert(triangles.end(), {indices[mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : at],
                                           indices[at + (isTurned ? 1 : 2)], indices[at + (isTurned ? 2 : 1)]});
    }
    return triangles;
}

// Puts the heaviest bone first and scales the weights to a sum of 1. Joints 5 7 0 0 with weights 1
// 3 0 0 become bones 7 and 5 with 0.75 and 0.25. Equal weights keep the order of the file, and a
// total of 0 leaves the result at its defaults.
BoneWeight ToBoneWeight(const Vector4& joints, const Vector4& weights) {
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, [&](int a, int b) { return std::pair(-weights[a], a) < std::pair(-weights[b], b); });
    const float total = weights.x + weights.y + weights.z + weights.w;
    BoneWeight result;
    for (int slot = 0; slot < 4 && total > 0 && weights[order[slot]] > 0; ++slot) {
        result.Bones[slot] = TruncateToInt(joints[order[slot]]);
        result.Weights[slot] = weights[order[slot]] / total;
    }
    return result;
}

template <class Convert>
auto Gather(const std::vector<Vector4>& values, const std::vector<int>& vertices, Convert convert) {
    std::vector<decltype(convert(Vector4()))> gathered;
    for (const int vertex : vertices) {
        // An attribute with fewer entries than the vertices need ends in an exception here.
        gathered.push_back(convert(Item(values, vertex, "vertex")));
    }
    return gathered;
}

MeshData ReadPrimitive(const Document& document, const tinygltf::Primitive& primitive) {
    const Attributes file(document, primitive);
    std::vector<int> vertices = Sequence(file.Positions.size());
    std::vector<int> triangles =
        Triangles(primitive.indices < 0 ? vertices : ReadIndices(document, primitive.indices), primitive.mode);
    // Without normals the format asks for flat faces, and those cannot share their corners.
    if (file.Normals.empty()) {
        // Each corner becomes a vertex of its own: triangles 0 2 1 0 3 2 turn into six vertices,
        // and the triangles into 0 to 5. The new sequence is counted before the exchange empties
        // the old list into `vertices`.
        vertices = std::exchange(triangles, Sequence(triangles.size()));
    }

    const auto mirrored = [](const Vector4& value) { return Vector3(-value.x, value.y, value.z); };
    MeshData data;
    data.SetPositions(Gather(file.Positions, vertices, mirrored));
    data.SetTriangles(triangles);
    // When the file has normals, the triangles still hold its own indices, which nothing in this
    // function has compared with the positions.
    data.Validate();
    file.Normals.empty() ? data.RecalculateNormals() : data.SetNormals(Gather(file.Normals, vertices, mirrored));
    if (!file.Colors.empty()) {
        data.SetColors(Gather(file.Colors, vertices, ToSrgb));
    }
    if (!file.Uvs.empty()) {
        // The vertical coordinate is counted from the other edge, so 0.25 becomes 0.75.
        data.SetUvs(Gather(file.Uvs, vertices, [](const Vector4& uv) { return Vector2(uv.x, 1 - uv.y); }));
    }
    // Joints without weights fail in Item, while weights without joints are ignored.
    if (!file.Joints.empty()) {
        for (const int vertex : vertices) {
            data.BoneWeights.push_back(
                ToBoneWeight(Item(file.Joints, vertex, "vertex"), Item(file.Weights, vertex, "vertex")));
        }
    }
    return data;
}

} // namespace

MeshData ReadMesh(const Document& document, const tinygltf::Mesh& mesh) {
    MeshData data;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        data.Append(ReadPrimitive(document, primitive));
    }
    data.RecalculateBounds();
    return data;
}

} // namespace Orvane::Render::Gltf
