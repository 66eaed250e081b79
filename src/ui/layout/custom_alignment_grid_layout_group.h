#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/grid_group.h"

namespace Orvane::UI {

// How a grid looks from a number of children on.
struct ChildrenToConstraint {
    int ChildrenCount = 0;
    // The number of its fixed columns or rows.
    int LayoutConstraint = 1;
    bool OverrideAlignment = false;
    Canvas::Alignment Alignment = Canvas::Alignment::TopLeft;
    bool OverrideCellSize = false;
    Vector2 CellSize{};
    bool OverrideSpacing = false;
    Vector2 Spacing{};
    bool CenteringNotCompleteLine = false;

    ORVANE_FIELDS(ChildrenCount, LayoutConstraint, OverrideAlignment, Alignment, OverrideCellSize, CellSize,
                  OverrideSpacing, Spacing, CenteringNotCompleteLine)
};

// A grid that changes with the number of its active children, and can centre an incomplete last line. Centring is meant
// for a grid that is aligned to the side where its lines start.
class CustomAlignmentGridLayoutGroup final : public Canvas::GridGroup {
public:
    Canvas::SizeWish Measure(Canvas::LayoutAxis axis) override;

private:
    void OnInstantiated() override;
    Vector2 CellInset(int index, int childCount, const Shape& shape) const override;
    void UpdateAlignment();

    // The last entry whose count is reached holds.
    std::vector<ChildrenToConstraint> constraintMap;
    bool centeringNotCompleteLine = false;

    Vector2 defaultCellSize{};
    Vector2 defaultSpacing{};
    Canvas::Alignment defaultAlignment{};

    ORVANE_FIELDS(constraintMap, centeringNotCompleteLine)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::CustomAlignmentGridLayoutGroup)
