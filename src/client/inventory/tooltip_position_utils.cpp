/*
 * Places an info tooltip next to its target. SetTooltipPosition parks the view, rebuilds its
 * layout, waits a frame and only then calls Place, because the automatic placement depends on the
 * view's size. Place either sets the pivot for a named anchor or has the position calculated from
 * the target, the view and the root.
 */
#include "client/inventory/tooltip_position_utils.h"

#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::Inventory::TooltipPositionUtils {

namespace {

// The pivot lies on the edge of the view that the anchor names, so Top puts the middle of the
// view's top edge on the target's position.
Vector2 PivotOf(UI::InfoTooltipTargetAnchor anchor) {
    switch (anchor) {
    case UI::InfoTooltipTargetAnchor::Top:
        return {0.5f, 1};
    case UI::InfoTooltipTargetAnchor::Right:
        return {1, 0.5f};
    case UI::InfoTooltipTargetAnchor::Bottom:
        return {0.5f, 0};
    case UI::InfoTooltipTargetAnchor::Left:
        return {0, 0.5f};
    default:
        throw ArgumentException(FormatText("Unknown anchor {0}", static_cast<int>(anchor)));
    }
}

void Place(const UI::InfoTooltipTarget& target, Canvas::RectTransform& view, const Canvas::RectTransform& root) {
    if (target.Anchor == UI::InfoTooltipTargetAnchor::Auto) {
        // The calculation returns the position of the view's centre, so the pivot has to be
        // centred too.
        view.SetPivot({0.5f, 0.5f});
        view.SetAnchoredPosition(CalculateAutoAnchoredPosition(view, root, target.Position, target.Rect));
        return;
    }
    view.SetPivot(PivotOf(target.Anchor));
    view.SetPosition(target.Position);
}

} // namespace

Routine SetTooltipPosition(Component& /*owner*/, Ref<UI::InfoTooltipTarget> target, Handle<Canvas::RectTransform> view,
                           Handle<Canvas::RectTransform> root) {
    view->SetAnchoredPosition(ParkedPosition);
    Canvas::Layout::Rebuild(*view);
    co_await NextFrame();
    Place(*target, *view, *root);
}

Vector2 CalculateAutoAnchoredPosition(const Canvas::RectTransform& view, const Canvas::RectTransform& root,
                                      const Vector3& worldPosition, const Orvane::Rect& targetRect) {
    const Vector2 point = Vector2(root.PointToLocal(worldPosition));
    // The target's extent is the world's: a target drawn larger or smaller than the root, as a scaled tile, keeps
    // the view off its edges.
    const Vector3 halfExtent(targetRect.Size() / 2.0f, 0);
    const Vector2 halfTarget = glm::abs(Vector2(root.PointToLocal(worldPosition + halfExtent)) - point);
    const Vector2 halfView = view.Size() / 2.0f;
    // With a view 200 wide and a target 60 wide at x 100, the centre goes to 100 - 30 - 100 - 6 =
    // -36; at x -100 it goes to 36.
    float x = point.x < 0 ? point.x + halfTarget.x + halfView.x + HorizontalGap
                          : point.x - halfTarget.x - halfView.x - HorizontalGap;
    // For a root 1000 wide and a view 200 wide the limit is 500 - 100 - 25 = 375 either way. A
    // view too wide for the margins gets 0 and is centred.
    const float right = Max(root.Width() / 2 - halfView.x - HorizontalMargin, 0.0f);
    x = x < -right ? -right : Min(x, right);
    // A target 60 high at y -200 with a view 300 high gives -200 - 30 + 150 = -80, so both lower
    // edges lie at -230.
    float y = point.y < 0 ? point.y - halfTarget.y + halfView.y : point.y + halfTarget.y - halfView.y;
    const float high = root.Height() / 2 - halfView.y - VerticalMargin;
    const float low = -high;
    y = y < low ? low : Min(y, high);
    return {x, y};
}

} // namespace Orvane::Client::Inventory::TooltipPositionUtils
