/*
 * Adjusts what two layout elements report to the canvas layout: one takes its preferred size from
 * other content up to a maximum, the other keeps a fitted size from falling under a minimum. The
 * first reads its content both while it is measured and in the late frame, and asks for a new
 * layout only when a value has changed.
 */
#include "ui/layout/size_fitters.h"

#include "platform/base/types/type_of.h"
#include "platform/canvas/layout.h"

namespace Orvane::UI {

bool AdaptablePreferred::FollowContent(Canvas::LayoutAxis axis) {
    const bool isWidth = axis == Canvas::Horizontal;
    // An axis that is not followed keeps the -1 that `preferred` starts with, and Measure hands
    // that on.
    if (!contentToGrowWith || !(isWidth ? usePreferredWidth : usePreferredHeight)) {
        return false;
    }
    const float wanted = Canvas::Layout::ContentWish(*contentToGrowWith, axis).Preferred;
    // With a maximum of 300, content that wants 500 gives 300, and further growth counts as no
    // change.
    return Canvas::Change(preferred[axis], Min(wanted, isWidth ? preferredWidthMax : preferredHeightMax));
}

Canvas::SizeWish AdaptablePreferred::Measure(Canvas::LayoutAxis axis) {
    FollowContent(axis);
    Canvas::SizeWish wish = LayoutElement::Measure(axis);
    wish.Preferred = preferred[axis];
    return wish;
}

// The content is laid out by itself, so a change of it does not reach this layout.
void AdaptablePreferred::OnLateFrame() {
    const bool hasWidthChanged = FollowContent(Canvas::Horizontal);
    // The width is read beforehand and the height stands first in the condition, so that both are
    // brought up to date; the other way round, a changed width would skip the height.
    if (FollowContent(Canvas::Vertical) || hasWidthChanged) {
        MarkLayoutDirty();
    }
}

void ContentSizeFitterWithMin::SetMinSize(float width, float height) {
    minWidth = width;
    minHeight = height;
    MarkLayoutDirty();
}

float ContentSizeFitterWithMin::FittedSize(Canvas::LayoutAxis axis) {
    // The starting minimum of -1 never raises a size of 0 or more.
    return Max(SizeFitter::FittedSize(axis), axis == Canvas::Horizontal ? minWidth : minHeight);
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::AdaptablePreferred)
ORVANE_DESCRIBE_HERE(Orvane::UI::ContentSizeFitterWithMin)
