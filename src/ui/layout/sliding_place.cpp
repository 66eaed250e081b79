#include "ui/layout/sliding_place.h"

#include <cmath>

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/scene/scene_object.h"

namespace Orvane::UI {

Canvas::RectTransform* SlidingPlace::Holder(SceneObject& owner) {
    auto* holder = Canvas::RectTransform::Of(owner);
    if (holder && !rest) {
        rest = holder->AnchoredPosition();
    }
    return holder;
}

void SlidingPlace::SlideTo(Canvas::RectTransform& holder, float wanted, float across) {
    // Below half a unit of the canvas a change of place is not worth a new layout.
    if (!rest || (std::abs(wanted - shift) < 0.5f && std::abs(across - sideways) < 0.5f)) {
        return;
    }
    shift = wanted;
    sideways = across;
    holder.SetAnchoredPosition(*rest + Vector2{sideways, shift});
}

std::optional<RestingBox> SlidingPlace::Resting(std::span<const Handle<SceneObject>> parts) const {
    const Rect box = Canvas::ShownBoxOnScreen(parts);
    const auto* view = parts.empty() || !parts.front() ? nullptr : Canvas::RectTransform::Of(*parts.front());
    if (box.IsEmpty() || !view || view->LocalRect().Height <= 0) {
        return std::nullopt;
    }
    // A canvas that faces the camera, as a screen's does, stands in one ratio to the screen's pixels.
    const float pixelsPerUnit = box.Height / view->LocalRect().Height;
    return RestingBox{.Box = {box.X - sideways * pixelsPerUnit, box.Y - shift * pixelsPerUnit, box.Width, box.Height},
                      .PixelsPerUnit = pixelsPerUnit};
}

} // namespace Orvane::UI
