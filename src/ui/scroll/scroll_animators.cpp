/*
 * Drives two scroll view helpers by routines that wait for frames. One puts its view back to an
 * end in the frame after it is switched on. The other runs a loop of measuring, scrolling and
 * fading, and holds its routine, its tween and the measured length as members, so that ForceUpdate
 * can drop a round midway and begin afresh when the content changes its length.
 */
#include "ui/scroll/scroll_animators.h"

#include "platform/base/types/type_of.h"
#include "platform/canvas/layout.h"
#include "ui/scroll/scroll_rect_extension.h"

namespace Orvane::UI {

using Animation::Tween;
using ScrollRectExtension::AxisOf;

void ScrollRectSwitchOnReset::ResetScroll() {
    if (IsSwitchedOn()) {
        ResetNextFrame();
    }
}

Routine ScrollRectSwitchOnReset::ResetNextFrame() {
    if (!scrollRect) {
        scrollRect = GetComponent<Canvas::ScrollView>();
    }
    co_await NextFrame();
    // One value goes to both axes: 1 is the top and the right, 0 the bottom and the left.
    scrollRect->SetNormalizedPosition(Vector2(resetDestination == ResetDestination::Up_Right ? 1 : 0));
}

void AutoScrollUIAnimator::ForceUpdate() {
    if (!IsSwitchedOn()) {
        return;
    }
    playing.Stop();
    motion.Stop();
    // With no length held, OnLateFrame cannot restart the routine again during the frames in which
    // Play waits for the layout.
    cachedData.reset();
    playing = Play();
}

void AutoScrollUIAnimator::OnLateFrame() {
    if (cachedData && std::abs(ContentLength() - *cachedData) >= 0.01f) {
        ForceUpdate();
    }
}

Routine AutoScrollUIAnimator::Play() {
    co_await NextFrame();
    Canvas::Layout::Rebuild(*scrollRect->Content());
    co_await NextFrame();
    while (true) {
        // The length is held even when Play then ends for short content, so OnLateFrame starts it
        // again if that content grows.
        cachedData = ContentLength();
        ScrollTo(0);
        const float hidden = *cachedData - scrollRect->Viewport().Size()[AxisOf(*scrollRect)];
        // With the defaults the limit is 20 * 1.5 = 30 units: 25 hidden units stay still, while 50
        // scroll by in 50 / 20 = 2.5 seconds.
        const bool isTooLong = hidden > PossibleContentOffset();
        mask->SetEnabled(isTooLong);
        if (viewGroup->Alpha() < 1) {
            co_await Fade(0, 1);
        }
        if (!isTooLong) {
            co_return;
        }
        co_await Delay(playHideDelay);
        motion = Tween::Value(0, 1, hidden / scrollStepSize, {this, &AutoScrollUIAnimator::ScrollTo},
                              Animation::Ease::Linear);
        co_await motion.Ended();
        co_await Delay(playHideDelay);
        co_await Fade(1, 0);
    }
}

float AutoScrollUIAnimator::ContentLength() const {
    return scrollRect->Content()->Size()[AxisOf(*scrollRect)];
}

void AutoScrollUIAnimator::ScrollTo(float share) {
    const Canvas::LayoutAxis axis = AxisOf(*scrollRect);
    // A vertical position counts from the bottom, so the share 0 becomes 1, the top.
    scrollRect->SetNormalizedPosition(axis, axis == Canvas::Vertical ? 1 - share : share);
}

Task<> AutoScrollUIAnimator::Fade(float from, float to) {
    viewGroup->SetAlpha(from);
    // The fade shares `motion` with the scroll, as they never overlap, so stopping that one tween
    // halts either.
    motion = Tween::Alpha(viewGroup, to, fadeInOutDuration, fadeInOutCurve);
    return motion.Ended();
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::ScrollRectSwitchOnReset)
ORVANE_DESCRIBE_HERE(Orvane::UI::AutoScrollUIAnimator)
