#pragma once

#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"

namespace Orvane::Render {
class Camera;
}

namespace Orvane::Battle::ScreenMarkerPlacement {

struct Placement {
    bool IsVisible = false;
    // From the centre of the screen.
    Vector2 AnchoredPosition{};
    // Of the pointer about z, in degrees: 0 points up, -90 right.
    float Angle = 0;
};

// Where a marker for the target sits: hidden while the target is inside the viewport, else on the ellipse inscribed in
// it, towards the target. A target behind the camera is first brought in front of it along the player's line to it,
// so that the marker does not point the mirrored way.
Placement Place(const Render::Camera& camera, const Vector3& player, Vector3 target, const Vector2& screenSize,
                const Rect& viewport);

} // namespace Orvane::Battle::ScreenMarkerPlacement
