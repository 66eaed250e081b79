/*
 * Projects a box's corners to the screen and grows a rectangle round them, starting from none.
 */
#include "platform/render/on_screen.h"

#include "platform/render/camera.h"

namespace Orvane::Render {

std::optional<Rect> BoundsOnScreen(const Camera& camera, const Bounds& bounds) {
    std::optional<Rect> box;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks one axis: corner 5 is binary 101 and takes the largest x, smallest y and
        // largest z.
        const Vector3 at{(corner & 1) ? bounds.Max().x : bounds.Min().x, (corner & 2) ? bounds.Max().y : bounds.Min().y,
                         (corner & 4) ? bounds.Max().z : bounds.Min().z};
        const Vector3 seen = camera.WorldToScreen(at);
        // One corner at depth zero or less discards the whole box.
        if (seen.z <= 0) {
            return std::nullopt;
        }
        const Vector2 point{seen.x, seen.y};
        box = Joined(box, Rect::FromCorners(point, point));
    }
    return box;
}

std::optional<Rect> Joined(const std::optional<Rect>& box, const std::optional<Rect>& more) {
    if (!box || !more) {
        // With both missing this returns none.
        return box ? box : more;
    }
    return Rect::FromCorners(glm::min(box->Min(), more->Min()), glm::max(box->Max(), more->Max()));
}

} // namespace Orvane::Render
