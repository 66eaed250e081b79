#pragma once

#include <string_view>

#include "platform/base/clock.h"
#include "platform/base/math/vector.h"
#include "platform/base/signal.h"
#include "platform/input/key.h"

// How input comes in, from the window and from tests alike. It is queued, and shows from the next frame on.
namespace Orvane::Input::Feed {

// Raised just before a frame takes its input in: the moment for a window to feed what has happened.
Signal<>& Polling();

// `at` is when it happened, on the scale of Clock::PreciseRealTime: a window that learns of its input late says when
// the player pressed, so that what depends on the pace of taps does not depend on the pace of frames.
void PressTouch(int id, const Vector2& position, double at = Clock::PreciseRealTime());
void MoveTouch(int id, const Vector2& position);
void ReleaseTouch(int id, double at = Clock::PreciseRealTime());

// Key::MouseLeft also presses, moves and releases touch 0.
void PressKey(Key key, double at = Clock::PreciseRealTime());
void ReleaseKey(Key key, double at = Clock::PreciseRealTime());
void MoveMouse(const Vector2& position);
void Scroll(const Vector2& notches);
void MovePad(PadAxis axis, float value);
void TypeText(std::string_view text);

// Releases every key and cancels every touch, as when the window loses the focus.
void ReleaseAll();

} // namespace Orvane::Input::Feed
