#pragma once

#include "platform/base/math/color.h"
#include "platform/base/math/vector.h"

namespace Orvane::Render {

// Lines for development views: each is drawn in the frame that it was given in, and only while the lines are shown,
// which they are not unless someone turns them on. They are camera-facing and a few centimetres wide.
namespace DebugLines {

void Draw(const Vector3& from, const Vector3& to, const Color& color);
void SetShown(bool shown);
bool IsShown();
// Those of the current frame.
int Count();

} // namespace DebugLines

} // namespace Orvane::Render
