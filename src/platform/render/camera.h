#pragma once

#include "platform/render/drawable.h"
#include "platform/render/layers.h"
#include "platform/render/ray.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace Orvane::Render {

// Draws what lies along +z of its object, to the screen or into a texture.
//
// A screen point is in pixels from the bottom left corner, and a viewport point runs from (0, 0) to (1, 1). The z of
// either is the distance in front of the camera, and negative behind it.
class Camera final : public Component {
public:
    // Of the cameras that are switched on and draw to the screen, the one of the lowest order; empty when there is
    // none.
    static Handle<Camera> Main();

    Vector2 PixelSize() const;
    float Aspect() const;
    Matrix4 Projection() const;
    View GetView() const;

    Vector3 WorldToViewport(const Vector3& point) const;
    Vector3 WorldToScreen(const Vector3& point) const;
    Vector3 ViewportToWorld(const Vector3& point) const;
    Vector3 ScreenToWorld(const Vector3& point) const;
    // From the near plane, with a direction of length 1.
    Ray ScreenRay(const Vector2& point) const;

    float FieldOfView = 60; // from top to bottom
    bool IsOrthographic = false;
    float OrthographicSize = 5; // half the height
    float NearClip = 0.3f;
    float FarClip = 300;
    int CullingMask = AllLayers;
    Color Background{0.07f, 0.08f, 0.11f};
    bool KeepsPicture = false; // draws over what the cameras before it drew, and not over Background
    int Order = 0;             // lower first; cameras with a texture come before all others
    Ref<RenderTexture> TargetTexture;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    // Half the width and height of what is seen at that distance.
    Vector2 HalfSizeAt(float distance) const;

    ORVANE_FIELDS(FieldOfView, IsOrthographic, OrthographicSize, NearClip, FarClip, CullingMask, Background,
                  KeepsPicture, Order)
};

} // namespace Orvane::Render
