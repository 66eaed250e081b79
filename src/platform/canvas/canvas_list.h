#pragma once

#include <cstdint>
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

// Grows whenever a canvas may have come, gone, moved or been switched, so that what was found of where the canvases
// stand is good until then.
std::uint64_t Changes();
void NoteChange();

} // namespace CanvasList
} // namespace Orvane::Canvas
