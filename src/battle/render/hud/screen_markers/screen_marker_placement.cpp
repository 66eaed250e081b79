/*
 * Works out whether a marker is needed and, if so, where on the viewport's edge it sits and how
 * its pointer turns. The target is moved if it lies behind the camera, projected to screen units
 * measured from the centre, and tested against the viewport. If it is outside, its angle from the
 * viewport's centre gives both the position and the rotation.
 */
#include "battle/render/hud/screen_markers/screen_marker_placement.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/base/math/scalar.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle::ScreenMarkerPlacement {

namespace {

constexpr float DegreesPerRadian = 57.29578f;

Vector3 Normalized(const Vector3& vector) {
    const float length = Length(vector);
    return length > 0.00001f ? vector / length : Vector3{};
}

// From up, positive towards the left.
float SignedAngleFromUp(const Vector2& direction) {
    // A zero direction would divide by zero, so it counts as up; the clamp keeps rounding from
    // pushing acos out of its range.
    const float lengths = LengthSq(direction);
    const float unsigned_ =
        lengths < 1e-30f ? 0 : std::acos(Clamp(direction.y / std::sqrt(lengths), -1.0f, 1.0f)) * DegreesPerRadian;
    // Right (1, 0) gives -90, left (-1, 0) gives 90.
    return -direction.x >= 0 ? unsigned_ : -unsigned_;
}

} // namespace

Placement Place(const Render::Camera& camera, const Vector3& player, Vector3 target, const Vector2& screenSize,
                const Rect& viewport) {
    const Transform& view = camera.GetTransform();
    if (TransformPoint(view.WorldToLocal(), target).z < 0) {
        const Vector3 cameraPosition = view.Position();
        const Vector3 toCamera = Normalized(cameraPosition - player);
        const Vector3 toTarget = Normalized(target - player);
        const float along = Dot(toCamera, toTarget);
        if (along >= 0) {
            // Measured along the line from player to camera, the moved target ends one unit short
            // of the camera: with the camera 10 away and along 0.5, it is put 18 from the player,
            // which is 9 on that line.
            target = player + toTarget * (Length(cameraPosition - player) - 1) / along;
        } else {
            Log::Error("Warning: Incorrect target position!");
        }
    }
    const Vector3 projected = camera.WorldToViewport(target);
    // Moves the origin to the centre: 0.75 across a width of 1000 gives 250.
    const Vector2 screen{screenSize.x * projected.x - 0.5f * screenSize.x,
                         screenSize.y * projected.y - 0.5f * screenSize.y};
    if (viewport.Contains(screen)) {
        return {};
    }
    const Vector2 centre{viewport.X + viewport.Width / 2, viewport.Y + viewport.Height / 2};
    const float angle = SignedAngleFromUp(screen - centre);
    // Turns an angle from up into one from the x axis. In an 800 by 400 viewport centred on zero,
    // 0 gives (0, 200) and -90 gives (400, 0).
    const float radians = (angle + 90) / DegreesPerRadian;
    return {.IsVisible = true,
            .AnchoredPosition =
                centre + Vector2{viewport.Width * std::cos(radians) / 2, viewport.Height * std::sin(radians) / 2},
            .Angle = angle};
}

} // namespace Orvane::Battle::ScreenMarkerPlacement
