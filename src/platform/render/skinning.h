#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/render/mesh_data.h"

namespace Orvane::Render {

// A figure is bent in the vertex shader by a palette of matrices, one for each bone of its mesh and one more, last,
// for what no bone moves. So many fit the uniforms that OpenGL ES 3 promises a vertex shader beside those of the
// standard shaders; a mesh with more bones is bent here, by Skin.
constexpr int MostShaderBones = 48;
// Defined in the sources of every pass while they draw a skinned mesh, and a keyword of every pass for warming up.
constexpr std::string_view SkinnedKeyword = "SKINNED";

// The bones of one vertex as the vertex shader reads them: a bone that the mesh lacks is the last of the palette,
// and the weights after the first that is not above 0 are 0. `Bones` are whole numbers.
struct SkinVertex {
    std::array<float, 4> Bones{};
    std::array<float, 4> Weights{};
};

// One for each vertex of `mesh`, which has bone weights for all of them or none.
void PrepareSkinVertices(const MeshData& mesh, std::span<SkinVertex> skin);

// Fills `pose` with the positions and normals of `mesh`, moved by the matrices of its bones, of which a vertex heeds
// its first `influences`. A vertex without a bone is moved by `unbent`. It is what the vertex shader does with a
// palette of `bones` and then `unbent`.
void Skin(const MeshData& mesh, std::span<const Matrix4> bones, const Matrix4& unbent, int influences, MeshData& pose);
// The positions alone, bent by a palette as the vertex shader takes it.
void SkinPositions(const MeshData& mesh, std::span<const Matrix4> palette, int influences,
                   std::vector<Vector3>& positions);

} // namespace Orvane::Render
