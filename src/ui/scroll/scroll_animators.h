#pragma once

#include "platform/animation/tween.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/scroll_view.h"
#include "platform/scene/routine.h"

namespace Orvane::UI {

enum class ResetDestination { Up_Right = 0, Down_Left = 1 };
ORVANE_ENUM(ResetDestination, Up_Right, Down_Left)

// Puts a scroll view, by default that of its own object, back to one end a frame after it is switched on.
class ScrollRectSwitchOnReset final : public Component {
public:
    // Only while it is switched on.
    void ResetScroll();

private:
    void OnEnabled() override { ResetScroll(); }
    Routine ResetNextFrame();

    ResetDestination resetDestination = ResetDestination::Up_Right;
    Handle<Canvas::ScrollView> scrollRect;

    ORVANE_FIELDS(resetDestination, scrollRect)
};

// A marquee: content that is too long for its viewport waits, scrolls slowly to its end, waits, fades out and starts
// again. The player cannot drag it.
class AutoScrollUIAnimator final : public Component {
public:
    // Starts it again in the next frame.
    void ForceUpdate();

    // Content that is too long by no more than this stays still.
    float PossibleContentOffset() const { return scrollStepSize * maxOffsetIgnorePercent; }

private:
    void OnInstantiated() override { scrollRect->SetEnabled(false); }
    void OnEnabled() override { ForceUpdate(); }
    void OnDisabled() override { motion.Stop(); }
    void OnLateFrame() override;

    Routine Play();
    float ContentLength() const;
    // From 0 at the start to 1 at the end.
    void ScrollTo(float share);
    Task<> Fade(float from, float to);

    Handle<Canvas::ScrollView> scrollRect;
    Handle<Canvas::CanvasGroup> viewGroup;
    // In units a second.
    float scrollStepSize = 20;
    float maxOffsetIgnorePercent = 1.5f;
    float playHideDelay = 1;
    Handle<Canvas::Mask> mask;
    float fadeInOutDuration = 0.3f;
    Curve fadeInOutCurve;

    Routine playing;
    Animation::Tween motion;
    // The length of the content that it plays; nothing while it restarts.
    std::optional<float> cachedData;

    ORVANE_FIELDS(scrollRect, viewGroup, scrollStepSize, maxOffsetIgnorePercent, playHideDelay, mask, fadeInOutDuration,
                  fadeInOutCurve)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::ScrollRectSwitchOnReset)
ORVANE_DESCRIBED_ONCE(Orvane::UI::AutoScrollUIAnimator)
