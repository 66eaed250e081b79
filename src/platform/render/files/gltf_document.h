#pragma once

#include <filesystem>

#include <tiny_gltf.h>

#include "platform/base/exception.h"
#include "platform/render/model.h"

// The steps of ReadGltf. The library checks little of what a file refers to, so each of them does.
namespace Orvane::Render::Gltf {

using Document = tinygltf::Model;

// Images keep the bytes of their files.
Document Parse(std::string_view bytes, const std::filesystem::path& folder);

template <class T>
const T& Item(const std::vector<T>& list, int index, std::string_view kind) {
    if (index < 0 || index >= std::ssize(list)) {
        throw FormatException("there is no {0} {1}", kind, index);
    }
    return list[static_cast<std::size_t>(index)];
}

// The elements of an accessor of any numeric type; what they lack of four components is taken from `padding`.
// A 4 x 4 matrix counts as its four columns.
std::vector<Vector4> ReadVectors(const Document& document, int accessor, const Vector4& padding = Vector4(0));
std::vector<int> ReadIndices(const Document& document, int accessor);

// One submesh for each primitive.
MeshData ReadMesh(const Document& document, const tinygltf::Mesh& mesh);
// Those of the file, then the one for primitives that name none.
std::vector<Ref<Material>> ReadMaterials(const Document& document);

Color ToSrgb(const Vector4& linear);

} // namespace Orvane::Render::Gltf
