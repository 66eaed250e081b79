/*
 * Turns a point of an item into a normalized scroll position and moves a scroll view there, at
 * once or over several frames. FocusToItem picks the axis, asks the matching function for the
 * target, and then sets it or hands it to SmoothScroll. Both of those functions measure with
 * InsetOf, which settles the layout first, so an item added or resized just before is found in its
 * new place.
 */
#include "ui/scroll/scroll_rect_extension.h"

#include "platform/base/clock.h"
#include "platform/canvas/layout.h"

namespace Orvane::UI::ScrollRectExtension {
namespace {

// From the upper left corner of the content, rightwards and downwards.
Vector2 InsetOf(const Canvas::RectTransform& content, const Canvas::RectTransform& item, SnapPosition pos) {
    Canvas::Layout::Flush();
    // Halving the enum value gives 0, 0.5 or 1 on both axes, so Max is the upper right corner; the
    // callers take the one axis that they need.
    const Vector2 point = item.BoundsIn(content).PointAt(Vector2(static_cast<float>(pos) / 2));
    return (point - content.LocalRect().PointAt({0, 1})) * Vector2(1, -1);
}

} // namespace

// A view that scrolls both ways counts as vertical.
Canvas::LayoutAxis AxisOf(const Canvas::ScrollView& scrollRect) {
    return scrollRect.Scrolls(Canvas::Vertical) ? Canvas::Vertical : Canvas::Horizontal;
}

// The result is a local position on both axes, unlike the normalized ones below.
Vector2 GetSnapToPositionToBringChildIntoView(const Canvas::ScrollView& scrollRect,
                                              const Canvas::RectTransform& child) {
    Canvas::Layout::Flush();
    return -(scrollRect.Viewport().LocalPosition() + child.LocalPosition());
}

float GetHorizontalNormalizedPositionToFocusItem(const Canvas::ScrollView& scrollRect,
                                                 const Canvas::RectTransform& item, SnapPosition pos, float offset) {
    const float inset = InsetOf(*scrollRect.Content(), item, pos).x;
    const float width = scrollRect.GetRect().Width();
    return Clamp01((inset - width * offset) / (scrollRect.Content()->Width() - width));
}

float GetVerticalNormalizedPositionToFocusItem(const Canvas::ScrollView& scrollRect, const Canvas::RectTransform& item,
                                               SnapPosition pos, float offset) {
    const float inset = InsetOf(*scrollRect.Content(), item, pos).y;
    const float height = scrollRect.Viewport().Height();
    // Vertical positions run from 1 at the top to 0 at the bottom, hence the reversal. With
    // content 1000 high, a viewport of 400, an inset of 300 and an offset of 0.5, this is 1 - (300
    // - 200) / 600, about 0.83. The clamp keeps an item near an end from asking for a place beyond
    // it.
    return Clamp01(1 - (inset - height * offset) / (scrollRect.Content()->Height() - height));
}

void FocusToItem(Canvas::ScrollView& scrollRect, const Canvas::RectTransform& item, bool snap, SnapPosition pos,
                 float normalizedSpeed, float offset) {
    const Canvas::LayoutAxis axis = AxisOf(scrollRect);
    const float target = axis == Canvas::Vertical
                             ? GetVerticalNormalizedPositionToFocusItem(scrollRect, item, pos, offset)
                             : GetHorizontalNormalizedPositionToFocusItem(scrollRect, item, pos, offset);
    if (snap) {
        scrollRect.SetNormalizedPosition(axis, target);
    } else {
        SmoothScroll(scrollRect, target, normalizedSpeed);
    }
}

// Each step goes by the length of its own frame: that in which a window opens is often a long one.
Routine SmoothScroll(Canvas::ScrollView& scrollRect, float target, float normalizedSpeed) {
    const Canvas::LayoutAxis axis = AxisOf(scrollRect);
    // Read once and then kept here, so whatever else moves the view during the scroll is
    // overwritten by the next step.
    float position = scrollRect.NormalizedPosition()[axis];
    while (!NearlyEqual(position, target)) {
        // A speed of zero or less reaches the target in one step, which SmoothScrollByTime relies
        // on for a time of zero.
        position = normalizedSpeed > 0 ? MoveTowards(position, target, normalizedSpeed * Clock::DeltaTime()) : target;
        scrollRect.SetNormalizedPosition(axis, position);
        if (position != target) {
            co_await NextFrame();
        }
    }
}

Routine SmoothScrollByTime(Canvas::ScrollView& scrollRect, float target, float time) {
    const float distance = std::abs(target - scrollRect.NormalizedPosition()[AxisOf(scrollRect)]);
    // From 0.2 to 0.8 in 2 seconds gives a speed of 0.3 a second.
    return SmoothScroll(scrollRect, target, time > 0 ? distance / time : 0);
}

} // namespace Orvane::UI::ScrollRectExtension
