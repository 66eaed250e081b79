/*
 * Names RectTransform as the transform that a toggler requires.
 */
#include "ui/togglers/view_toggler.h"

#include "platform/canvas/rect_transform.h"

namespace Orvane::UI {

Type ViewToggler::RequiredTransform() const {
    return TypeOf<Canvas::RectTransform>();
}

} // namespace Orvane::UI
