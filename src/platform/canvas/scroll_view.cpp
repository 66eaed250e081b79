/*
 * Drags and wheel steps move the content at once, and the late frame does what takes time: it
 * glides or springs the content back while no drag is held, and samples the velocity while one is.
 * Overshoot measures how far the content is past its limits, and each move ends in
 * SetContentPosition. The late frame stores the position last, as the next one derives the drag's
 * velocity from it.
 */
#include "platform/canvas/scroll_view.h"

#include "platform/base/clock.h"
#include "platform/canvas/layout.h"

namespace Orvane::Canvas {
namespace {

constexpr LayoutAxis BothAxes[] = {Horizontal, Vertical};
// In canvas units: less than this is no distance, and less than this in a second is no movement.
constexpr float Negligible = 0.01f;
constexpr float RestingSpeed = 1;
// How quickly the velocity takes on that of the pointer, a second.
constexpr float VelocityResponse = 20;

} // namespace

float ScrollView::RubberDelta(float overshoot, float viewLength) {
    // Nears viewLength without reaching it. In a view of 400 a pull of 100 gives 400 * (1 - 1 /
    // 1.1375), about 48.
    return viewLength > 0 ? (1 - 1 / (std::abs(overshoot) * 0.55f / viewLength + 1)) * viewLength * Sign(overshoot) : 0;
}

Rect ScrollView::ContentBounds() const {
    const Rect bounds = content->BoundsIn(Viewport());
    // The pivot shares out the padding: content 60 tall in a view of 100, with a pivot of 1, gets
    // all 40 below it and so rests against the top.
    const Vector2 missing = Max(ViewBounds().Size() - bounds.Size(), Vector2());
    return Rect::FromCorners(bounds.Min() - missing * content->Pivot(),
                             bounds.Max() + missing * (1.0f - content->Pivot()));
}

Vector2 ScrollView::NormalizedPosition() const {
    if (!content) {
        return {};
    }
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 result;
    for (const LayoutAxis axis : BothAxes) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        const float passed = view.Min()[axis] - bounds.Min()[axis];
        // With 200 hidden and 50 of it passed this is 0.25. With nothing hidden there is no length
        // to divide by, so it is 0 or 1.
        result[axis] = hidden > Negligible ? passed / hidden : static_cast<float>(passed > Negligible);
    }
    return result;
}

void ScrollView::SetNormalizedPosition(const Vector2& value) {
    for (const LayoutAxis axis : BothAxes) {
        SetNormalizedPosition(axis, value[axis]);
    }
}

void ScrollView::SetNormalizedPosition(LayoutAxis axis, float value) {
    if (!content) {
        return;
    }
    Layout::Flush();
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 position = content->AnchoredPosition();
    // The value is not clamped. With 200 hidden and 50 passed, 0.5 moves the content by 50 - 100 =
    // -50.
    position[axis] += view.Min()[axis] - value * (bounds.Size()[axis] - view.Size()[axis]) - bounds.Min()[axis];
    SetContentPosition(position);
    velocity[axis] = 0;
}

void ScrollView::SetContentPosition(const Vector2& position) {
    const Vector2 present = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : present.x, vertical ? position.y : present.y});
}

Vector2 ScrollView::Overshoot(const Vector2& shift, ScrollMovement limits) const {
    if (limits == ScrollMovement::Unrestricted) {
        return {};
    }
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    // Negative for a gap at the low end and positive for one at the high end. The padded bounds
    // are never smaller than the view, so both cannot occur on one axis.
    Vector2 back =
        Min(view.Min() - bounds.Min() - shift, Vector2()) + Max(view.Max() - bounds.Max() - shift, Vector2());
    for (const LayoutAxis axis : BothAxes) {
        back[axis] = Scrolls(axis) && std::abs(back[axis]) > Negligible ? back[axis] : 0;
    }
    return back;
}

void ScrollView::OnDragPossible(PointerEvent& event) {
    if (event.IsPrimary()) {
        StopMovement();
    }
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    const auto point = Viewport().ScreenToLocal(event.Position);
    if (!event.IsPrimary() || !IsSwitchedOn() || !content || !point) {
        return;
    }
    pointerStart = *point;
    contentStartPosition = content->AnchoredPosition();
    draggingPointer = event.Id;
    isDragged = true;
}

void ScrollView::OnDrag(PointerEvent& event) {
    const auto point = Viewport().ScreenToLocal(event.Position);
    if (!isDragged || event.Id != draggingPointer || !event.IsPrimary() || !content || !point) {
        return;
    }
    // Reckoned from the start of the drag, not from the last event, so that the damping below does
    // not build up.
    Vector2 position = contentStartPosition + *point - pointerStart;
    const Vector2 back = Overshoot(position - content->AnchoredPosition(), movement);
    position += back;
    if (movement == ScrollMovement::Elastic) {
        position -= Vector2(RubberDelta(back.x, ViewBounds().Width), RubberDelta(back.y, ViewBounds().Height));
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (event.IsPrimary() && event.Id == draggingPointer) {
        isDragged = false;
    }
}

void ScrollView::OnWheel(PointerEvent& event) {
    if (!IsSwitchedOn() || !content) {
        return;
    }
    // A wheel that only turns one way scrolls a row too.
    const Vector2 shift =
        Vector2(vertical ? -event.Wheel.x : event.Wheel.y - event.Wheel.x, -event.Wheel.y) * wheelStep;
    StopMovement();
    // The wheel has no rubber band: with 30 left, a step of 100 gets 70 taken back, for elastic
    // content too.
    SetContentPosition(content->AnchoredPosition() + shift + Overshoot(shift, movement));
}

void ScrollView::OnInstantiated() {
    if (!content && Viewport().Owner().ChildCount() > 0) {
        content = RectTransform::Of(Viewport().Owner().Child(0));
    }
}

void ScrollView::OnDisabled() {
    isDragged = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    if (!content) {
        return;
    }
    Layout::Flush();
    const float deltaTime = Clock::UnscaledDeltaTime();
    if (deltaTime > 0 && !isDragged) {
        Glide(deltaTime);
    } else if (deltaTime > 0 && inertia) {
        // A frame of 0.02 seconds takes on 0.4 of the new velocity, and one of 0.05 or longer all
        // of it.
        velocity = LerpClamped(velocity, (content->AnchoredPosition() - lastPosition) / deltaTime,
                               deltaTime * VelocityResponse);
    }
    AnnounceMovement();
}

void ScrollView::Glide(float deltaTime) {
    const Vector2 back = Overshoot({}, movement);
    Vector2 position = content->AnchoredPosition();
    for (const LayoutAxis axis : BothAxes) {
        float& speed = velocity[axis];
        if (movement == ScrollMovement::Elastic && back[axis] != 0) {
            const float limit = position[axis] + back[axis];
            position[axis] = SmoothFollow(position[axis], limit, speed, elasticity, deltaTime);
            if (std::abs(speed) < RestingSpeed && std::abs(limit - position[axis]) < 1) {
                position[axis] = limit;
                speed = 0;
            }
            continue;
        }
        // The power makes the decay independent of the frame rate: at 0.135, a speed of 1000 is
        // 135 after a second, however many frames that took.
        speed = inertia ? speed * std::pow(decelerationRate, deltaTime) : 0;
        speed = std::abs(speed) < RestingSpeed ? 0 : speed;
        position[axis] += speed * deltaTime;
    }
    if (movement == ScrollMovement::Clamped) {
        // This also brings back content that a change of size left outside, even at rest. Only an
        // axis that was stopped loses its speed.
        const Vector2 stop = Overshoot(position - content->AnchoredPosition(), movement);
        position += stop;
        velocity *= Vector2(stop.x == 0, stop.y == 0);
    }
    SetContentPosition(position);
}

void ScrollView::AnnounceMovement() {
    // Change stores as well as compares, so these two run before the condition, where a short
    // circuit could skip them.
    const bool hasMoved = Change(lastPosition, content->AnchoredPosition());
    const bool hasViewChanged = Change(lastViewSize, Viewport().Size());
    if (Change(lastContentSize, content->Size()) || hasViewChanged || hasMoved) {
        OnScrolled.Emit(NormalizedPosition());
    }
}

} // namespace Orvane::Canvas
