#include "ui/layout/sliding_place.h"

#include <cmath>

#include "platform/canvas/rect_transform.h"

namespace Orvane::UI {

Canvas::RectTransform* SlidingPlace::Holder(SceneObject& owner) {
    auto* holder = Canvas::RectTransform::Of(owner);
    if (holder && !rest) {
        rest = holder->AnchoredPosition();
    }
    return holder;
}

void SlidingPlace::SlideTo(Canvas::RectTransform& holder, float wanted) {
    // Below half a unit of the canvas a change of place is not worth a new layout.
    if (!rest || std::abs(wanted - shift) < 0.5f) {
        return;
    }
    shift = wanted;
    holder.SetAnchoredPosition(*rest + Vector2{0, shift});
}

} // namespace Orvane::UI
