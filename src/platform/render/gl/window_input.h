#pragma once

#include "platform/base/math/vector.h"

union SDL_Event;

namespace Orvane::Render::Gl {

// Passes an event of the window on to the input, if it is one of the keyboard, the mouse, a finger or a gamepad.
// On a dense display the window's size is less than the screen's.
void FeedInput(const SDL_Event& event, const Vector2Int& windowSize);

} // namespace Orvane::Render::Gl
