#pragma once

#include "platform/render/drawable.h"
#include "platform/render/lighting.h"

namespace Orvane::Render {

// How the sun sees the part of the world that a camera looks at.
struct SunView {
    // The outermost texels of the map stay clear, and everything beyond reads them as being in sunlight.
    static constexpr int Border = 1;

    static SunView Fit(const View& view, const Lighting& lighting, int mapSize);

    Matrix4 ViewProjection;
    Matrix4 ToShadowMap; // from the world to texture coordinates and depth
    float TexelSize = 0; // in the world
};

} // namespace Orvane::Render
