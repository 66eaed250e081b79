#pragma once

#include <optional>

#include "platform/base/math/bounds.h"
#include "platform/base/math/rect.h"

namespace Orvane::Render {

class Camera;

// The box on the screen, in pixels, round the eight corners of `bounds` as `camera` sees them; none when a corner lies
// behind the camera, where the box would not be the thing's.
std::optional<Rect> BoundsOnScreen(const Camera& camera, const Bounds& bounds);

// `box` grown to hold `more`; either may be none.
std::optional<Rect> Joined(const std::optional<Rect>& box, const std::optional<Rect>& more);

} // namespace Orvane::Render
