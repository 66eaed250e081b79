#pragma once

#include <span>

#include "platform/base/object.h"

namespace Orvane::Canvas {

class UICanvas;

// The canvases that are switched on and stand alone. The first one joins the frame loop: from then on pointers are
// read after the early update, and layouts are rebuilt just before the picture is drawn.
namespace CanvasList {

void Add(UICanvas& canvas);
void Remove(UICanvas& canvas);

// The span is good until the next call.
std::span<const Handle<UICanvas>> FrontToBack();

} // namespace CanvasList
} // namespace Orvane::Canvas
