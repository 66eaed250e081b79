#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Orvane::Render {

// The triangles of figures, weapons and props as one mesh in the world. A shadow has no look of its own, so they can
// all go into the shadow map in one call.
class MergedCasters {
public:
    MergedCasters();

    void Clear() {
        corners.clear();
        bentMesh = nullptr;
        bentBy = nullptr;
    }
    // False for a call so large that drawing it costs less than copying it. What the vertex shader bends is bent here
    // too, its positions alone.
    bool TryAdd(const DrawCall& call);
    DrawCall Finish();

private:
    template <class Positions>
    void Append(const DrawCall& call, int vertexCount, const Positions& positions);
    const std::vector<Vector3>& Bent(const DrawCall& call);

    std::vector<Vector3> corners;
    std::vector<Vector3> bent;
    const Mesh* bentMesh = nullptr;
    const Matrix4* bentBy = nullptr;
    Mesh mesh;
    Material material;
};

} // namespace Orvane::Render
