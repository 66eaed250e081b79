/*
 * Places the children of a layout group in wrapping columns or rows and reports the room they
 * take. The column group copies preferred sizes into a list of transforms, has two free functions
 * work out positions and total, and does so afresh in both Measure and Arrange. The row group
 * places children directly and leaves the height they took in totalHeight for a later vertical
 * Measure.
 */
#include "ui/layout/flow_layout_groups.h"

#include "platform/base/collections/list.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/layout.h"

namespace Orvane::UI {

using Canvas::Horizontal;
using Canvas::LayoutAxis;
using Canvas::Vertical;

void LayoutUtils::CalculateTransformsHorizontalFlow(std::span<LayoutTransform> transforms, float height,
                                                    const Canvas::Insets& padding, const Vector2& spacing) {
    Vector2 next{};
    float columnWidth = 0;
    for (LayoutTransform& transform : transforms) {
        // A child that ends exactly at the bottom still fits. With height 100, no padding, spacing
        // 10 and children 30 wide and 40 high, two stand at y 0 and 50; the third would end at
        // 140, so it opens a column at x 40.
        if (height - padding.Total().y < next.y + transform.Size.y) {
            next = {next.x + spacing.x + std::exchange(columnWidth, 0), 0};
        }
        transform.Position = padding.Leading() + next;
        next.y += transform.Size.y + spacing.y;
        columnWidth = Max(columnWidth, transform.Size.x);
    }
}

Vector2 LayoutUtils::CalculateRequiredSpace(std::span<const LayoutTransform> transforms,
                                            const Canvas::Insets& padding) {
    Vector2 space{};
    for (const LayoutTransform& transform : transforms) {
        space = Max(space, transform.Position + transform.Size + Vector2(padding.Right, padding.Bottom));
    }
    return space;
}

std::span<Canvas::RectTransform* const> HorizontalFlowLayoutGroup::Flow() {
    const auto children = CollectChildren();
    transforms.clear();
    for (const Canvas::RectTransform* child : children) {
        const auto preferred = [&](LayoutAxis axis) { return Canvas::Layout::Wish(*child, axis).Preferred; };
        transforms.push_back({.Size = {preferred(Horizontal), preferred(Vertical)}});
    }
    // Wrapping uses the height the group has now, so the width that Measure reports holds for that
    // height only.
    LayoutUtils::CalculateTransformsHorizontalFlow(transforms, GetRect().Height(), Padding(), Spacing());
    requiredSpace = LayoutUtils::CalculateRequiredSpace(transforms, Padding());
    return children;
}

Canvas::SizeWish HorizontalFlowLayoutGroup::Measure(LayoutAxis axis) {
    Flow();
    return {requiredSpace[axis], requiredSpace[axis]};
}

// The heights decide the columns, so each pass places the children on both axes.
void HorizontalFlowLayoutGroup::Arrange(LayoutAxis /*axis*/) {
    const auto children = Flow();
    // Positions and requiredSpace both include the padding, so only the spare room is shared out
    // here.
    const Vector2 shift = (GetRect().Size() - requiredSpace) * Canvas::LeadingShare(ChildAlignment());
    for (int index = 0; index < CountOf(children); ++index) {
        const LayoutTransform& transform = At(transforms, index);
        for (const LayoutAxis axis : {Horizontal, Vertical}) {
            At(children, index)->Place(axis, shift[axis] + transform.Position[axis], transform.Size[axis]);
        }
    }
}

Canvas::SizeWish VerticalFlowLayoutGroup::Measure(LayoutAxis axis) {
    const float edges = Padding().Total()[axis];
    if (axis == Vertical) {
        return {cellSize.y + edges, totalHeight + edges};
    }
    // Aims at a roughly square grid: 5 children give 3 columns, so cells 100 wide with spacing 10
    // ask for 320 plus padding.
    const float columns = std::ceil(std::sqrt(static_cast<float>(CollectChildren().size())));
    return {cellSize.x + edges, (cellSize.x + Spacing().x) * columns - Spacing().x + edges};
}

Vector2 VerticalFlowLayoutGroup::StartOffsets(int childCount) const {
    const Vector2 step = cellSize + Spacing();
    const auto cellsThatFit = [&](LayoutAxis axis) {
        // A line of n cells has n - 1 gaps, hence the one spacing added: 320 holds (320 + 10) /
        // 110 = 3 cells. The 0.001 keeps rounding from losing a cell that just fits.
        return step[axis] > 0 ? Max(std::floor((InnerLength(axis) + Spacing()[axis] + 0.001f) / step[axis]), 1)
                              : Infinity;
    };
    const auto count = static_cast<float>(childCount);
    const float columns = Min(cellsThatFit(Horizontal), count);
    // Without children columns is 0, and the Max avoids dividing by it.
    const float rows = Min(cellsThatFit(Vertical), std::ceil(count / Max(columns, 1)));
    const Vector2 span = step * Vector2(columns, rows) - Spacing();
    return {StartOffset(Horizontal, span.x), StartOffset(Vertical, span.y)};
}

void VerticalFlowLayoutGroup::Arrange(LayoutAxis /*axis*/) {
    const auto children = CollectChildren();
    const Vector2 start = StartOffsets(CountOf(children));
    Vector2 next{};
    totalHeight = 0;
    for (Canvas::RectTransform* child : children) {
        const Vector2 size = child->Size();
        // The first child never wraps, so one wider than the group leaves no empty row above it.
        if (child != children.front() && GetRect().Width() < next.x + size.x) {
            next = {0, totalHeight + Spacing().y};
        }
        child->Place(Horizontal, start.x + next.x, size.x);
        child->Place(Vertical, start.y + next.y, size.y);
        next.x += size.x + Spacing().x;
        totalHeight = next.y + size.y;
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::HorizontalFlowLayoutGroup)
ORVANE_DESCRIBE_HERE(Orvane::UI::VerticalFlowLayoutGroup)
