/*
 * Gives an elastic scroll view its own stretch and return, towards a ClampedPosition set from
 * outside rather than limits taken from the content's size. Offset measures the way back while
 * NeedElasticReturn is set; OnDrag uses it to hold the content back under the pointer, and Glide,
 * run each late frame without a drag, to bring it home. Other movement types are left to
 * ScrollView.
 */
#include "ui/scroll/dynamic_scroll_rect.h"

#include "platform/base/clock.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/layout.h"

namespace Orvane::UI {

using Canvas::PointerEvent;

void DynamicScrollRect::FindParts() {
    const auto childRect = [](const Component& parent, std::string_view name) {
        const Handle<SceneObject> child = parent.Owner().FindChild(name);
        return child ? Canvas::RectTransform::Of(*child) : nullptr;
    };
    // Parts that are already set are kept. The viewport comes first, because the content is looked
    // up beneath it.
    if (!viewport) {
        viewport = childRect(*this, "Viewport");
    }
    if (!content) {
        content = childRect(Viewport(), "Content");
    }
    if (!Owner().GetComponent<DynamicScrollRectSizeWatch>()) {
        Owner().AddComponent<DynamicScrollRectSizeWatch>();
    }
    ScrollView::OnInstantiated();
}

void DynamicScrollRectSizeWatch::OnResized() {
    if (const Handle<DynamicScrollRect> scrollRect = Owner().GetComponent<DynamicScrollRect>()) {
        scrollRect->Resized.Emit();
    }
}

Vector2 DynamicScrollRect::Offset(const Vector2& delta) const {
    if (!NeedElasticReturn) {
        return {};
    }
    // With a limit at y 300, content at 340 and a delta of 10, the way back is -50.
    const Vector2 back = ClampedPosition - content->AnchoredPosition() - delta;
    return {Scrolls(Canvas::Horizontal) && std::abs(back.x) > 0.001f ? back.x : 0,
            Scrolls(Canvas::Vertical) ? back.y : 0};
}

void DynamicScrollRect::OnBeginDrag(PointerEvent& event) {
    DragBegan.Emit(event);
    if (event.IsPrimary()) {
        pointerStartLocalCursor = Viewport().ScreenToLocal(event.Position).value_or(Vector2());
        dragPointer = event.Id;
    }
    ScrollView::OnBeginDrag(event);
}

void DynamicScrollRect::OnDrag(PointerEvent& event) {
    if (!IsElastic()) {
        ScrollView::OnDrag(event);
        return;
    }
    const auto pointer = Viewport().ScreenToLocal(event.Position);
    // Only the primary pointer that began the drag moves the content; a second finger is ignored.
    if (!IsDragged() || !event.IsPrimary() || event.Id != dragPointer || !pointer) {
        return;
    }
    // Measured from the start of the drag and not from the last event, so the stretch below does
    // not build up from one event to the next.
    const Vector2 position = contentStartPosition + *pointer - pointerStartLocalCursor;
    const Vector2 offset = Offset(position - content->AnchoredPosition());
    const Vector2 size = Viewport().Size();
    // Position plus offset is the limit itself: 340 with a limit of 300 has offset -40 and gives
    // 300. RubberDelta then decides how far past it the content shows.
    SetContentPosition(position + offset - Vector2(RubberDelta(offset.x, size.x), RubberDelta(offset.y, size.y)));
}

void DynamicScrollRect::OnEndDrag(PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    DragEnded.Emit(event);
}

// Otherwise the last return would pull the content back to its end after every notch.
void DynamicScrollRect::OnWheel(PointerEvent& event) {
    NeedElasticReturn = false;
    ScrollView::OnWheel(event);
}

void DynamicScrollRect::OnLateFrame() {
    if (IsElastic() && content && !IsDragged()) {
        Canvas::Layout::Flush();
        // Unscaled time keeps the content moving even while the game's time is slowed or paused.
        Glide(Clock::UnscaledDeltaTime());
    }
    ScrollView::OnLateFrame();
}

void DynamicScrollRect::Glide(float deltaTime) {
    const Vector2 offset = Offset({});
    Vector2 position = content->AnchoredPosition();
    Vector2 speeds = Velocity();
    // Each axis is handled by itself, so one can glide on while the other returns.
    for (const Canvas::LayoutAxis axis : {Canvas::Horizontal, Canvas::Vertical}) {
        float& speed = speeds[axis];
        if (offset[axis] == 0) {
            position[axis] += inertia ? speed * deltaTime : 0;
            // The power makes the slowing independent of the frame rate: at a rate of 0.25, two
            // steps of half a second halve the speed twice, just as one full second quarters it.
            speed = inertia && std::abs(speed) >= 1 ? speed * std::pow(decelerationRate, deltaTime) : 0;
            continue;
        }
        position[axis] = SmoothFollow(position[axis], ClampedPosition[axis], speed, elasticity, deltaTime);
        if (std::abs(speed) < 1) {
            speed = 0;
            // The rest of the way cannot be seen, and would have the canvas batched again for many seconds.
            position[axis] = std::abs(offset[axis]) < 0.5f ? ClampedPosition[axis] : position[axis];
        }
    }
    SetVelocity(speeds);
    SetContentPosition(position);
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::DynamicScrollRect)
