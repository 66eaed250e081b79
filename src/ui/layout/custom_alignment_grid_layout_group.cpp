/*
 * Fits a grid's constraint, alignment, cell size and spacing to the number of its active children,
 * and moves an incomplete last line to the middle. Each Measure applies the matching entry before
 * the base class measures, and CellInset later reads the centring flag which that entry left.
 */
#include "ui/layout/custom_alignment_grid_layout_group.h"

#include "platform/base/types/type_of.h"

namespace Orvane::UI {

using Canvas::GridCorner;

void CustomAlignmentGridLayoutGroup::OnInstantiated() {
    defaultCellSize = CellSize();
    defaultSpacing = Spacing();
    defaultAlignment = ChildAlignment();
}

Canvas::SizeWish CustomAlignmentGridLayoutGroup::Measure(Canvas::LayoutAxis axis) {
    UpdateAlignment();
    return GridGroup::Measure(axis);
}

void CustomAlignmentGridLayoutGroup::UpdateAlignment() {
    const auto activeCount =
        std::ranges::count_if(Owner().Children(), [](const auto& child) { return child->IsActiveSelf(); });
    // Searched from the back, so the entries must stand in ascending order of count: with 1, 4 and
    // 7, five children get the entry for 4.
    const auto entry =
        std::find_if(constraintMap.rbegin(), constraintMap.rend(),
                     [&](const ChildrenToConstraint& each) { return each.ChildrenCount <= activeCount; });
    // Below the lowest count, the settings applied last stay in force.
    if (entry == constraintMap.rend()) {
        return;
    }
    SetConstraint(Constraint(), entry->LayoutConstraint);
    // What an entry does not override returns to the values saved at instantiation, as the current
    // ones may come from another entry.
    SetChildAlignment(entry->OverrideAlignment ? entry->Alignment : defaultAlignment);
    SetCellSize(entry->OverrideCellSize ? entry->CellSize : defaultCellSize);
    SetSpacing(entry->OverrideSpacing ? entry->Spacing : defaultSpacing);
    centeringNotCompleteLine = entry->CenteringNotCompleteLine;
}

Vector2 CustomAlignmentGridLayoutGroup::CellInset(int index, int childCount, const Shape& shape) const {
    Vector2 inset = GridGroup::CellInset(index, childCount, shape);
    // Seven children in lines of three leave one, so only index 6 moves. A full last line leaves 0
    // and nothing moves.
    const int inLastLine = childCount % shape.PerLine;
    if (!centeringNotCompleteLine || index < childCount - inLastLine) {
        return inset;
    }
    const bool isRow = Flow() == Canvas::GridFlow::Rows;
    const Canvas::LayoutAxis along = isRow ? Canvas::Horizontal : Canvas::Vertical;
    const bool runsBackwards = StartCorner() == GridCorner::BottomRight ||
                               StartCorner() == (isRow ? GridCorner::TopRight : GridCorner::BottomLeft);
    // Half of the free length: a line of 100 in a grid of 300 moves by 100.
    const float shift = (GetRect().Size()[along] - Span(along, inLastLine)) / 2;
    inset[along] += runsBackwards ? -shift : shift;
    return inset;
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::CustomAlignmentGridLayoutGroup)
