/*
 * Projects two opposite corners of each active rectangle to the screen and grows one box round
 * them. Null handles, inactive objects and plain transforms are passed over.
 */
#include "platform/canvas/shown_box.h"

#include "platform/base/math/vector.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Canvas {

Rect ShownBoxOnScreen(std::span<const Handle<SceneObject>> parts) {
    bool any = false;
    Vector2 low{};
    Vector2 high{};
    for (const Handle<SceneObject>& part : parts) {
        if (!part || !part->IsActiveInHierarchy()) {
            continue;
        }
        const RectTransform* rect = RectTransform::Of(*part);
        if (!rect) {
            continue;
        }
        const Rect local = rect->LocalRect();
        const Vector2 first = rect->LocalToScreen(local.Min());
        const Vector2 second = rect->LocalToScreen(local.Max());
        // A mirrored rectangle can swap its corners on the screen, so they are sorted again.
        const Vector2 partLow = glm::min(first, second);
        const Vector2 partHigh = glm::max(first, second);
        // The first part replaces the zero corners, which would otherwise stretch the box to the
        // origin.
        low = any ? glm::min(low, partLow) : partLow;
        high = any ? glm::max(high, partHigh) : partHigh;
        any = true;
    }
    return any ? Rect::FromCorners(low, high) : Rect{};
}

} // namespace Orvane::Canvas
