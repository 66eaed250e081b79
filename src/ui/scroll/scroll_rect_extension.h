#pragma once

#include "platform/canvas/scroll_view.h"
#include "platform/scene/routine.h"

// These go by the vertical axis of a scroll view that has one, and else by the horizontal. Their routines belong to the
// scroll view.
namespace Orvane::UI::ScrollRectExtension {

// A point of an item: its left or bottom edge, its middle, or its right or top edge.
enum class SnapPosition { Min = 0, Center = 1, Max = 2 };
ORVANE_ENUM(SnapPosition, Min, Center, Max)

Canvas::LayoutAxis AxisOf(const Canvas::ScrollView& scrollRect);

Vector2 GetSnapToPositionToBringChildIntoView(const Canvas::ScrollView& scrollRect, const Canvas::RectTransform& child);

// The position at which that point of the item is `offset` of the visible length from the left or top edge.
float GetHorizontalNormalizedPositionToFocusItem(const Canvas::ScrollView& scrollRect,
                                                 const Canvas::RectTransform& item, SnapPosition pos, float offset = 0);
float GetVerticalNormalizedPositionToFocusItem(const Canvas::ScrollView& scrollRect, const Canvas::RectTransform& item,
                                               SnapPosition pos, float offset = 0);

// At once with `snap`.
void FocusToItem(Canvas::ScrollView& scrollRect, const Canvas::RectTransform& item, bool snap, SnapPosition pos,
                 float normalizedSpeed, float offset = 0);

Routine SmoothScroll(Canvas::ScrollView& scrollRect, float target, float normalizedSpeed);
Routine SmoothScrollByTime(Canvas::ScrollView& scrollRect, float target, float time);

} // namespace Orvane::UI::ScrollRectExtension
