/*
 * Converts between world, viewport and screen space, and builds the matrices to draw with. The
 * conversions and the projection all take the visible extent from one helper, so picking and
 * drawing agree. Cameras enter a shared list while they are enabled, and the main camera is chosen
 * from it.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/screen.h"
#include "platform/render/switched_on.h"
#include "platform/scene/transform.h"

namespace Orvane::Render {

Handle<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : SwitchedOn<Camera>::All()) {
        // The strict comparison keeps the first in the list among cameras of equal order.
        if (!camera->TargetTexture && (!main || camera->Order < main->Order)) {
            main = camera;
        }
    }
    return main;
}

Vector2 Camera::PixelSize() const {
    return TargetTexture ? Vector2(TargetTexture->Width(), TargetTexture->Height()) : Vector2(Screen::Size());
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::Projection() const {
    // A frustum is described by its extent on the near plane, hence the half size at that
    // distance.
    const Vector2 half = HalfSizeAt(NearClip);
    return IsOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

View Camera::GetView() const {
    const Vector3 position = GetTransform().Position();
    const Quaternion rotation = GetTransform().Rotation();
    const Quaternion back = Inverse(rotation);
    // The object's scale is left out, so scaling a camera does not alter its picture.
    return {Projection() * ComposeMatrix(back * -position, back, Vector3(1)), position, rotation};
}

Vector3 Camera::WorldToViewport(const Vector3& point) const {
    const Vector3 local = Inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
    const Vector2 half = HalfSizeAt(local.z);
    // At distance 0 a perspective camera sees no extent to divide by, so the point is put at the
    // centre, (0.5, 0.5).
    const Vector2 centred = half.y == 0 ? Vector2(0) : Vector2(local) / half;
    return {centred * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreen(const Vector3& point) const {
    return WorldToViewport(point) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToWorld(const Vector3& point) const {
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::ScreenToWorld(const Vector3& point) const {
    return ViewportToWorld(point / Vector3(PixelSize(), 1));
}

Ray Camera::ScreenRay(const Vector2& point) const {
    const Vector3 origin = ScreenToWorld({point, NearClip});
    // Two points under the same pixel give the direction, which serves both projections: in an
    // orthographic one they differ only in depth, so the rays run parallel. FarClip has to differ
    // from NearClip.
    return {origin, Normalize(ScreenToWorld({point, FarClip}) - origin)};
}

void Camera::OnEnabled() {
    SwitchedOn<Camera>::Add(*this);
}

void Camera::OnDisabled() {
    SwitchedOn<Camera>::Remove(*this);
}

Vector2 Camera::HalfSizeAt(float distance) const {
    // With a field of view of 60 the half height at distance 10 is 10 * tan(30°), about 5.77.
    const float height = IsOrthographic ? OrthographicSize : distance * std::tan(ToRadians(FieldOfView) / 2);
    return {height * Aspect(), height};
}

} // namespace Orvane::Render
