/*
 * Runs a scroll along one axis whose length is unknown until the first or the last element has a
 * view. The DynamicScroll constructor switches off the content's own layout and the scroll view's
 * own limits. After that OnScroll passes each moved distance to the callback, and LimitScroll
 * brings the content back when it is past an end. UpdateScrollLimits has to be given the outermost
 * views, for DynamicScrollLimits to derive the two ends from them.
 */
#include "ui/scroll/dynamic_scroll.h"

#include "platform/base/log.h"
#include "platform/canvas/grid_group.h"
#include "platform/canvas/layout_element.h"

namespace Orvane::UI {

using Canvas::ScrollMovement;

namespace {

void Stretch(Canvas::RectTransform& rect) {
    rect.SetAnchors({});
    rect.SetOffsets({}, {});
}

} // namespace

void DynamicScrollLimits::UpdateScrollLimits(const IDynamicScrollObject* firstView,
                                             const IDynamicScrollObject* lastView, int totalCount,
                                             const Vector2& contentPosition, const Vector2& viewportSize) {
    const auto alongAxis = [&](float x, float y) {
        // The coordinate across the scroll keeps its present value, so being limited does not
        // shift the content sideways.
        return isVertical ? Vector2(contentPosition.x, y) : Vector2(x, contentPosition.y);
    };
    // A limit that is set is not worked out again here. Vertically, a last view at y -900 with
    // height 100, bottom padding 10 and viewport 300 gives 900 - 300 + 100 + 10 = 710, where the
    // padding ends at the viewport's lower edge.
    if (!maxLimit && lastView && lastView->ViewIndex == totalCount - 1) {
        const Vector2 place = lastView->ViewRect().AnchoredPosition();
        maxLimit = alongAxis(viewportSize.x - place.x - lastView->CurrentWidth() - padding.Right,
                             -place.y - viewportSize.y + lastView->CurrentHeight() + padding.Bottom);
    }
    if (!minLimit && firstView && firstView->ViewIndex == 0) {
        const Vector2 place = firstView->ViewRect().AnchoredPosition();
        minLimit = alongAxis(padding.Left - place.x, -place.y - padding.Top);
    }
}

std::optional<DynamicScrollLimits::Excess> DynamicScrollLimits::TryLimitScroll(const Vector2& contentPosition) const {
    // An end that is not known yet does not limit anything. Progress is compared instead of
    // coordinates because towards the end y rises while x falls.
    if (minLimit && Progress(contentPosition) < Progress(*minLimit)) {
        return Excess{isVertical ? ScrollDirection::DOWN : ScrollDirection::RIGHT, *minLimit};
    }
    if (maxLimit && Progress(contentPosition) > Progress(*maxLimit)) {
        return Excess{isVertical ? ScrollDirection::UP : ScrollDirection::LEFT, *maxLimit};
    }
    return std::nullopt;
}

DynamicScroll::DynamicScroll(DynamicScrollRect& scrollRect, Callback<void(Vector2)> onScrollUpdate)
    : dynamicScrollRect(&scrollRect),
      onScrollUpdate(std::move(onScrollUpdate)),
      isVertical(scrollRect.Scrolls(Canvas::Vertical)) {
    if (isVertical && scrollRect.Scrolls(Canvas::Horizontal)) {
        Log::Error("DynamicScroll doesn't support scrolling in both directions, please choose one direction "
                   "(horizontal or vertical)");
        scrollRect.SetScrolls(Canvas::Horizontal, false);
    }
    scrollRect.FindParts();
    scrollRect.OnScrolled.Subscribe(this, &DynamicScroll::OnScroll);
    // A running animation would otherwise go on moving the content against the drag.
    scrollRect.DragBegan.Subscribe(this, [this](Canvas::PointerEvent&) { scrollAnimation.Stop(); });
    // Must be read before the next line replaces it: LimitScroll needs it to choose between
    // jumping back and an elastic return.
    scrollRect.RealMovementType = scrollRect.Movement();
    scrollRect.SetMovement(ScrollMovement::Unrestricted);
    TakeOverLayout();
    // Comes after TakeOverLayout, which fills in the padding.
    limits = {isVertical, padding};
}

void DynamicScroll::TakeOverLayout() {
    if (const auto group = Content().GetComponent<Canvas::LayoutGroup>()) {
        padding = group->Padding();
        if (const auto line = group.As<Canvas::LineGroup>()) {
            spacing = line->Spacing();
        } else if (const auto grid = group.As<Canvas::GridGroup>()) {
            spacing = isVertical ? grid->Spacing().y : grid->Spacing().x;
        }
        // Its settings have been read by now; left on, it would go on arranging the views itself.
        group->SetEnabled(false);
    }
    if (const auto fitter = Content().GetComponent<Canvas::SizeFitter>()) {
        fitter->SetEnabled(false);
    }
    Stretch(Content());
}

void DynamicScroll::UpdateScrollLimits(const IDynamicScrollObject* firstView, const IDynamicScrollObject* lastView,
                                       int totalCount) {
    limits.UpdateScrollLimits(firstView, lastView, totalCount, Content().AnchoredPosition(),
                              dynamicScrollRect->Viewport().Size());
    ToggleScroll(limits.IsScrollActive());
    // The step that brought an end into view may have gone past it, and may have been the last.
    if (limits.IsScrollActive()) {
        LimitScroll();
    }
}

void DynamicScroll::ToggleScroll(bool active) {
    dynamicScrollRect->SetEnabled(active);
    // The viewport can be the scroll view's own rectangle, which must keep its place and size.
    if (Canvas::RectTransform& viewport = dynamicScrollRect->Viewport(); &viewport != &dynamicScrollRect->GetRect()) {
        viewport.SetPivot({0.5f, 0.5f});
        Stretch(viewport);
    }
    if (!active) {
        JumpTo({});
    }
}

// Switching the scroll view off ends a drag that would move the content back.
void DynamicScroll::StopScrollAndChangeContentPosition(const Vector2& position) {
    dynamicScrollRect->SetEnabled(false);
    JumpTo(position);
    dynamicScrollRect->SetEnabled(true);
}

void DynamicScroll::JumpTo(const Vector2& position) {
    dynamicScrollRect->StopMovement();
    dynamicScrollRect->NeedElasticReturn = false;
    Content().SetAnchoredPosition(position);
    // Without this the next OnScroll would report the jump to the callback as a scrolled distance.
    previousPosition = position;
}

void DynamicScroll::FocusOnPosition(const Vector2& position) {
    if (limits.IsScrollActive()) {
        // The target is cut to the known ends beforehand, so the jump itself does not call for an
        // elastic return.
        const auto excess = limits.TryLimitScroll(position);
        StopScrollAndChangeContentPosition(excess ? excess->Target : position);
    }
}

Animation::Tween DynamicScroll::ScrollToPosition(const Vector2& from, const Vector2& to, float time) {
    scrollAnimation.Stop();
    // A return still under way would pull against the animation.
    dynamicScrollRect->NeedElasticReturn = false;
    const Callback<void(Vector2)> move{&Content(), &Canvas::RectTransform::SetAnchoredPosition};
    scrollAnimation = Animation::Tween::Value(from, to, time, move, Animation::Ease::Linear);
    return scrollAnimation;
}

void DynamicScroll::OnScroll(const Vector2& /*normalizedPosition*/) {
    const Vector2 position = Content().AnchoredPosition();
    // From 100 to 130 it reports 30 and remembers 130. The callback comes before LimitScroll, so
    // an end that it sets through UpdateScrollLimits already counts for this step.
    onScrollUpdate(position - std::exchange(previousPosition, position));
    LimitScroll();
}

void DynamicScroll::LimitScroll() {
    const auto excess = limits.TryLimitScroll(Content().AnchoredPosition());
    if (!excess) {
        // Within the ends, a return under way may finish, but a drag cancels it.
        dynamicScrollRect->NeedElasticReturn &= !dynamicScrollRect->IsDragged();
        return;
    }
    scrollAnimation.Stop();
    dynamicScrollRect->ClampedPosition = excess->Target;
    dynamicScrollRect->NeedElasticReturn = true;
    if (dynamicScrollRect->RealMovementType == ScrollMovement::Clamped) {
        // JumpTo clears the NeedElasticReturn set just above, so a clamped scroll is back at once;
        // other movement types leave the return to the scroll view.
        JumpTo(excess->Target);
    }
}

} // namespace Orvane::UI
