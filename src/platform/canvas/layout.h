#pragma once

#include "platform/canvas/element.h"

// Layouts that have become dirty are rebuilt once a frame, before it is drawn: first all widths, then all heights.
namespace Orvane::Canvas::Layout {

// Something has changed that the groups and fitters at and above the rectangle depend on.
void MarkDirty(RectTransform& rect);

// Rebuilds whatever is dirty now, for code that needs sizes and positions at once. Does nothing during a rebuild.
void Flush();
// Rebuilds a rectangle and everything below it, dirty or not.
void Rebuild(RectTransform& rect);
bool IsRebuilding();

// What the elements on a rectangle ask for. Min and Preferred are never negative, and Preferred is at least Min.
SizeWish ContentWish(const RectTransform& rect, LayoutAxis axis);
// What a rectangle asks of its group: the same, unless it has a fitter or a size of its own.
SizeWish Wish(const RectTransform& rect, LayoutAxis axis);

} // namespace Orvane::Canvas::Layout
