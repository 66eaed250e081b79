/*
 * Spins a strip of a few views by the time that a timeline passes in. UpdateScroll picks the phase
 * for that time, enters it when it differs from the last one, and then sets the scroll position.
 * The strip seems endless because the whole scroll range is two views long: at a full step two
 * views go from the front of elementQueue to its back while the position falls from 1 to 0. The
 * phase and the step are kept between calls, so what a frame shows depends on the frames before
 * it.
 */
#include "ui/scroll/scroll_ui_component.h"

#include "platform/base/clock.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/layout.h"

namespace Orvane::UI {

using ReelState = SlotMachineScrollState;

namespace {

// A phase without length counts as complete, which also avoids a division by zero.
float ShareOf(float part, float whole) {
    return whole > 0 ? part / whole : 1;
}

} // namespace

// The padding, which may be negative, centres the views that can be seen.
void ScrollUIComponentBase::InitElements() {
    Canvas::Layout::Flush();
    const Canvas::LayoutAxis axis = Axis();
    const float length = scrollRect->Viewport().Size()[axis];
    const float spacing = contentGridLayoutGroup->Spacing()[axis];
    const float step = contentGridLayoutGroup->CellSize()[axis] + spacing;
    // Enough views to cover the viewport, and at least three. With a length of 350, cells of 100
    // and a spacing of 10, the step is 110 and 340 / 110 rounds up to 4. These take 430, so
    // `spare` is -80 and the margin -40.
    const int visible = Max(CeilToInt((length - spacing) / Max(step, 1)), 3);
    const int spare = TruncateToInt(length - (step * static_cast<float>(visible) - spacing));
    const auto margin = static_cast<float>(spare / 2); // NOLINT(bugprone-integer-division): whole pixels on purpose

    Canvas::Insets padding = contentGridLayoutGroup->Padding();
    if (axis == Canvas::Vertical) {
        // The strip rolls upwards, a recycled view going on top as the last child, so it grows from the bottom.
        const bool isRight = contentGridLayoutGroup->StartCorner() == Canvas::GridCorner::TopRight ||
                             contentGridLayoutGroup->StartCorner() == Canvas::GridCorner::BottomRight;
        contentGridLayoutGroup->SetStartCorner(isRight ? Canvas::GridCorner::BottomRight
                                                       : Canvas::GridCorner::BottomLeft);
        contentGridLayoutGroup->SetConstraint(Canvas::GridConstraint::FixedColumns, 1);
        padding.Top = padding.Bottom = margin;
    } else {
        contentGridLayoutGroup->SetConstraint(Canvas::GridConstraint::FixedRows, 1);
        padding.Left = padding.Right = margin;
    }
    contentGridLayoutGroup->SetPadding(padding);

    layoutGroup = contentGridLayoutGroup;
    // The two extra views make the hidden length two views long. In the example above the content
    // is 6 * 110 - 10 - 80 = 570, which is 220 more than the viewport.
    GetOrCreateItemViews(visible + 2);
    elementQueue = ViewsInUse();
}

void ScrollUIComponentBase::ResetScroll() {
    if (elementQueue.empty()) {
        InitElements();
    }
    previousState = ReelState::Start;
    previousScrollIteration = 0;
    idleScrollTime = 0;
    isIdleActive = false;
    SetPosition(0);
    for (int position = 0; position < CountOf(elementQueue); ++position) {
        // At the position 0 the front of the queue is in sight: of five views the first three,
        // with the middle one at index 1.
        const bool isMiddle = position == HalfOfVisible() - 1;
        Bind(*At(elementQueue, position), isMiddle ? ReelElementKind::Rest : ReelElementKind::Filler);
    }
}

void ScrollUIComponentBase::StartIdleScroll() {
    if (enableIdleScroll) {
        ResetScroll();
        // This has to follow ResetScroll, which sets the state to Start and turns the idle motion
        // off.
        previousState = ReelState::Idle;
        isIdleActive = true;
    }
}

void ScrollUIComponentBase::SetIdleScrollEnabled(bool enabled) {
    enableIdleScroll = enabled;
    if (!enabled && previousState == ReelState::Idle) {
        StopIdleScroll();
    }
}

float ScrollUIComponentBase::NormalizedPosition() const {
    const Vector2 position = scrollRect->NormalizedPosition();
    return Axis() == Canvas::Vertical ? position.y : position.x;
}

void ScrollUIComponentBase::IdleScroll() {
    if (isIdleActive) {
        idleScrollTime += Clock::DeltaTime();
        // At the default 0.2 steps a second, two views pass every 5 seconds.
        RollTo(idleScrollTime * idleSpeed);
    }
}

void ScrollUIComponentBase::UpdateScroll(float duration, float current) {
    if (elementQueue.empty()) {
        ResetScroll();
    }
    const float timeLeft = duration - current;
    const ReelState phase = PhaseAt(current, timeLeft);
    if (phase != previousState) {
        Enter(phase);
    }
    switch (phase) {
    case ReelState::Start:
        return SetPosition(startCurve.Evaluate(ShareOf(current, startLength)));
    case ReelState::Scroll:
        return StepScroll(duration, current);
    case ReelState::End:
        return SetPosition(endCurve.Evaluate(ShareOf(endLength - timeLeft, endLength)));
    case ReelState::Idle:
        return IdleScroll();
    }
}

// End is tested before Start, so a short run cuts its start: with a duration of 1.2, a start of
// 0.5 and an end of 1, End begins at 0.2. Without idle scrolling, End also lasts once the time is
// up.
ReelState ScrollUIComponentBase::PhaseAt(float current, float timeLeft) const {
    if (timeLeft <= 0 && enableIdleScroll) {
        return ReelState::Idle;
    }
    if (timeLeft <= endLength) {
        return ReelState::End;
    }
    return current <= startLength ? ReelState::Start : ReelState::Scroll;
}

void ScrollUIComponentBase::Enter(ReelState phase) {
    previousState = phase;
    for (const Handle<Component>& view : elementQueue) {
        if (const auto element = view->GetComponent<SlotMachineElement>()) {
            element->SetBlurValue(phase, Axis() == Canvas::Horizontal);
        }
    }
    if (phase == ReelState::Start) {
        ResetScroll();
    } else if (phase == ReelState::End) {
        PrepareEnd();
    } else {
        // Below the first iteration, 0, so the first RollTo moves two views. That makes up for the
        // fall from the position 1, where the phase before ended, to 0.
        previousScrollIteration = -1;
        idleScrollTime = 0;
        isIdleActive = phase == ReelState::Idle;
    }
    // Last, so that listeners find the views and the state of the new phase in place.
    ScrollStateChanged.Emit(phase);
}

void ScrollUIComponentBase::StepScroll(float duration, float current) {
    if (!RollTo((current - startLength) * speed)) {
        return;
    }
    const float stepsLeft = (duration - startLength - endLength) * speed - static_cast<float>(previousScrollIteration);
    // Only the two views that have just gone to the back qualify. With seven views half is 3, so
    // 1.4 steps left give 3 - 2 * 1 = 1, the last view.
    if (const int fromEnd = HalfOfVisible() - 2 * FloorToInt(stepsLeft); fromEnd == 1 || fromEnd == 2) {
        Bind(*At(elementQueue, CountOf(elementQueue) - fromEnd), ReelElementKind::Result);
    }
}

bool ScrollUIComponentBase::RollTo(float steps) {
    const int iteration = FloorToInt(steps);
    const bool hasPassed = iteration > previousScrollIteration;
    if (hasPassed) {
        previousScrollIteration = iteration;
        // Two views even if a long frame skipped several steps. StepScroll may then miss its
        // moment, but PrepareEnd binds the result in any case.
        MoveElements(2);
    }
    SetPosition(steps - static_cast<float>(iteration));
    return hasPassed;
}

// The view that gets the result is in the middle at the position 1, where the end curve settles.
void ScrollUIComponentBase::PrepareEnd() {
    // A position of 0.3 recycles one view, and one of 0.5 or more recycles two.
    MoveElements(Clamp(FloorToInt(scrollRect->NormalizedPosition()[Axis()] / OneElementSize), 0, 2));
    Bind(*At(elementQueue, HalfOfVisible() + 1), ReelElementKind::Result);
}

void ScrollUIComponentBase::MoveElements(int count) {
    for (int moved = 0; moved < count; ++moved) {
        std::ranges::rotate(elementQueue, elementQueue.begin() + 1);
        // The grid lays views out by sibling order, which must stay the same as that of the queue.
        elementQueue.back()->Owner().MoveToLastSibling();
        Bind(*elementQueue.back(), ReelElementKind::Filler);
    }
}

void ScrollUIComponentPlayableTrack::OnClipFrame(float duration, float time) {
    // A track whose object has no reel runs without effect.
    if (scrollComponent) {
        scrollComponent->UpdateScroll(duration, time);
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::ScrollUIComponentPlayableTrack)
