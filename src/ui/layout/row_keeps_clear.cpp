/*
 * Narrows a row so that it ends short of the panels beside it. On the first late frame that finds
 * a rectangle, the row's own position and width are stored, and later widths are worked out from
 * these in pixels, then turned back into canvas units. The row is touched only when the result
 * differs enough from the width it has.
 */
#include "ui/layout/row_keeps_clear.h"

#include <algorithm>
#include <cmath>

#include "platform/base/math/scalar.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::UI {

float WidthClearOf(const Rect& resting, const std::vector<Rect>& panels, float gap) {
    float right = resting.X + resting.Width;
    for (const Rect& panel : panels) {
        const bool inTheLine = panel.Y < resting.Y + resting.Height && resting.Y < panel.Y + panel.Height;
        // A row from 100 to 500 with a gap of 12 and a panel at 450 ends at 438, so 338 wide. A
        // panel at 505 cuts it too, as 493 is less than 500.
        if (inTheLine && panel.X > resting.X && panel.X - gap < right) {
            right = panel.X - gap;
        }
    }
    return std::max(right - resting.X, 0.0f);
}

void RowKeepsClear::OnLateFrame() {
    Canvas::RectTransform* row = Canvas::RectTransform::Of(Owner());
    if (!row) {
        return;
    }
    if (!restPosition) {
        restPosition = row->AnchoredPosition();
        restWidth = row->Width();
        width = restWidth;
    }
    const Rect local = row->LocalRect();
    const Vector2 low = row->LocalToScreen(local.Min());
    const Vector2 high = row->LocalToScreen(local.Max());
    const float pixelsPerUnit = (high.x - low.x) / std::max(local.Width, 1.0f);
    // Written as a negation so that a scale that is not a number is turned away along with zero.
    if (!(pixelsPerUnit > 0)) {
        return;
    }
    const Rect box = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    // Uses the stored width, not the present one: WidthClearOf only ever cuts, so a narrowed row
    // could otherwise not widen again.
    const Rect resting{box.X, box.Y, restWidth * pixelsPerUnit, box.Height};
    LabelKeepOut::ShownRects(panels);
    const float wanted = WidthClearOf(resting, panels, gap * pixelsPerUnit) / pixelsPerUnit;
    // Below half a unit a change of width is not worth a new layout.
    if (std::abs(wanted - width) < 0.5f) {
        return;
    }
    width = wanted;
    // The position is that of the pivot, so it has to move with the width: with the pivot at 0.5,
    // position 200 and width 400 the left edge is 0, and at width 300 the position becomes 150.
    const float left = restPosition->x - row->Pivot().x * restWidth;
    row->SetSize(Canvas::LayoutAxis::Horizontal, width);
    row->SetAnchoredPosition({left + row->Pivot().x * width, restPosition->y});
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::RowKeepsClear)
