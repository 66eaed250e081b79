#pragma once

#include "platform/render/mesh_data.h"

namespace Orvane::Render {

// Fills `pose` with the positions and normals of `mesh`, moved by the matrices of its bones, of which a vertex heeds
// its first `influences`. A vertex without a bone is moved by `unbent`.
//
// This is done here and not in a shader because a figure is drawn up to three times in a frame, and because a
// software rasteriser is slow at looking matrices up.
void Skin(const MeshData& mesh, std::span<const Matrix4> bones, const Matrix4& unbent, int influences, MeshData& pose);

} // namespace Orvane::Render
