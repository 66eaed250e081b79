#pragma once

#include <string_view>

#include "platform/base/math/vector.h"
#include "platform/base/signal.h"
#include "platform/input/key.h"

// How input comes in, from the window and from tests alike. It is queued, and shows from the next frame on.
namespace Orvane::Input::Feed {

// Raised just before a frame takes its input in: the moment for a window to feed what has happened.
Signal<>& Polling();

void PressTouch(int id, const Vector2& position);
void MoveTouch(int id, const Vector2& position);
void ReleaseTouch(int id);

// Key::MouseLeft also presses, moves and releases touch 0.
void PressKey(Key key);
void ReleaseKey(Key key);
void MoveMouse(const Vector2& position);
void Scroll(const Vector2& notches);
void MovePad(PadAxis axis, float value);
void TypeText(std::string_view text);

// Releases every key and cancels every touch, as when the window loses the focus.
void ReleaseAll();

} // namespace Orvane::Input::Feed
