#pragma once

#include <span>

#include "platform/base/math/rect.h"
#include "platform/base/object.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::Canvas {

// The box on the screen round those of `parts` that are shown, in pixels, y up; empty when none is.
Rect ShownBoxOnScreen(std::span<const Handle<SceneObject>> parts);

} // namespace Orvane::Canvas
