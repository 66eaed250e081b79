#pragma once

#include "platform/base/math/color.h"
#include "platform/scene/component.h"

namespace Orvane::Render {

// A warm sun and a cool sky. With these defaults, level ground in the sun shows about its own colour.
struct Lighting {
    Vector3 SunAngles{52, -38, 0}; // the rotation that points +z along the rays
    Color SunColor{0.66f, 0.58f, 0.44f};
    Color SkyColor{0.52f, 0.57f, 0.70f};    // the light on faces that look up, in sun and shade alike
    Color GroundColor{0.40f, 0.36f, 0.38f}; // and on those that look down

    Color FogColor = Colors::Transparent; // its alpha is how thick the fog gets
    float FogStart = 30;                  // distances from the camera
    float FogEnd = 80;

    float GroundHeight = 0;    // shadows are sharpest when this is where the figures stand
    float ShadowDistance = 60; // from the camera; 0 for no shadow map

    ORVANE_FIELDS(SunAngles, SunColor, SkyColor, GroundColor, FogColor, FogStart, FogEnd, GroundHeight, ShadowDistance)
};

// Lights a scene. One that is on a camera's object holds for that camera alone; for the others, the one that was
// switched on last does.
class SceneLighting final : public Component, public Lighting {
public:
    static const Lighting& For(const Component& camera);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Orvane::Render
