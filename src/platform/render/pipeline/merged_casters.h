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

    void Clear() { corners.clear(); }
    // False for a call so large that drawing it costs less than copying it, and for one that the vertex shader bends.
    bool TryAdd(const DrawCall& call);
    DrawCall Finish();

private:
    std::vector<Vector3> corners;
    Mesh mesh;
    Material material;
};

} // namespace Orvane::Render
