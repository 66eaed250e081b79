#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/layout_group.h"

namespace Orvane::UI {

// A place in a layout: from the upper left corner of the group, rightwards and downwards.
struct LayoutTransform {
    Vector2 Position{};
    Vector2 Size{};
};

namespace LayoutUtils {

// Gives each transform, which has its size, a position: down a column until that is full, then on in the next.
void CalculateTransformsHorizontalFlow(std::span<LayoutTransform> transforms, float height,
                                       const Canvas::Insets& padding, const Vector2& spacing);
// With the padding; zero without transforms.
Vector2 CalculateRequiredSpace(std::span<const LayoutTransform> transforms, const Canvas::Insets& padding);

} // namespace LayoutUtils

// Children one after another in lines that wrap.
class FlowLayoutGroup : public Canvas::LayoutGroup {
public:
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(const Vector2& value) { Set(spacing, value); }

private:
    Vector2 spacing{};

    ORVANE_FIELDS(spacing)
};

// Columns that wrap to the right. Each child gets its preferred size.
class HorizontalFlowLayoutGroup final : public FlowLayoutGroup {
public:
    // The room that all children took in the last layout.
    Vector2 CellSize() const { return requiredSpace; }

    Canvas::SizeWish Measure(Canvas::LayoutAxis axis) override;
    void Arrange(Canvas::LayoutAxis axis) override;

private:
    std::span<Canvas::RectTransform* const> Flow();

    std::vector<LayoutTransform> transforms;
    Vector2 requiredSpace{};
};

// Rows that wrap downwards. Each child keeps its size, and a row is as high as its last child.
class VerticalFlowLayoutGroup final : public FlowLayoutGroup {
public:
    // The size that a child is taken to have when the whole is measured and aligned.
    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(const Vector2& value) { Set(cellSize, value); }

    Canvas::SizeWish Measure(Canvas::LayoutAxis axis) override;
    void Arrange(Canvas::LayoutAxis axis) override;

private:
    Vector2 StartOffsets(int childCount) const;

    Vector2 cellSize{100, 100};
    float totalHeight = 0;

    ORVANE_FIELDS(cellSize)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::HorizontalFlowLayoutGroup)
ORVANE_DESCRIBED_ONCE(Orvane::UI::VerticalFlowLayoutGroup)
