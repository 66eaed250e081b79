/*
 * Shows a long grid with views for just the block of cells around the viewport. UpdateViews notes
 * the element count and the wanted focus; UpdateLayoutParameters then works out columns, rows,
 * cell size and total size, FocusOnIndex scrolls, and UpdateContent removes views that left the
 * block and places the others. UpdateContentAsync repeats these steps at the end of the frame,
 * while scrolling runs UpdateContent alone. The layout step must come first, because the index and
 * position calculations read its results.
 */
#include "ui/scroll/dynamic_grid_scroll_container.h"

#include "platform/animation/tween.h"
#include "platform/base/collections/list.h"
#include "platform/canvas/layout.h"

namespace Orvane::UI {

using Canvas::GridConstraint;
using Canvas::Horizontal;
using Canvas::Vertical;

void DynamicGridScrollContainerBase::SetUp() {
    scrollRect->OnScrolled.Subscribe(this, &DynamicGridScrollContainerBase::OnScroll);
    // Left on, the grid would place the views itself, against the positions that ShowElement gives
    // them.
    gridLayout->SetEnabled(false);
}

void DynamicGridScrollContainerBase::OnSwitchedOn() {
    RecyclingUIComponentBase::OnSwitchedOn();
    UpdateContentAsync();
}

void DynamicGridScrollContainerBase::UpdateViews(int elementsCount, int startIndex, bool forceFocus) {
    totalElementsCount = elementsCount;
    // A call without focus also drops an older request that is still waiting. While switched off,
    // the request waits for OnSwitchedOn, whose UpdateContentAsync carries it out.
    pendingFocus = forceFocus ? std::optional(startIndex) : std::nullopt;
    // The views in use may stand for elements that have changed, or are gone.
    forceUpdateContent = true;
    UpdateLayoutParameters();
    if (!IsSwitchedOn()) {
        return;
    }
    FocusOnIndex();
    UpdateContent();
    UpdateContentAsync();
}

// By the end of the frame the viewport has its size.
Task<> DynamicGridScrollContainerBase::UpdateContentAsync() {
    co_await EndOfFrame();
    if (!IsSwitchedOn()) {
        co_return;
    }
    forceUpdateContent = true;
    UpdateLayoutParameters();
    FocusOnIndex();
    UpdateContent();
}

void DynamicGridScrollContainerBase::UpdateLayoutParameters() {
    const Vector2 spacing = gridLayout->Spacing();
    const Vector2 edges = gridLayout->Padding().Total();
    const Vector2 room = scrollRect->Viewport().Size() - edges;
    // Rounds up, so a line that is not full counts: 10 elements with 4 per line give 13 / 4 = 3,
    // and no elements give 0. perLine must not be 0.
    const auto linesOf = [&](int perLine) { return (Max(totalElementsCount, 0) + perLine - 1) / perLine; };
    Vector2 cell = gridLayout->CellSize();

    const GridConstraint constraint = gridLayout->Constraint();
    const int fixedCount = gridLayout->ConstraintCount();
    if (constraint == GridConstraint::FixedRows) {
        rowsCount = fixedCount;
        columnsCount = linesOf(rowsCount);
    } else {
        // n cells have n - 1 gaps, so one spacing is added to the room before dividing: room 320,
        // cell 100 and spacing 10 give 330 / 110 = 3 columns. A narrow viewport still gets one
        // column.
        const int fitting = Max(FloorToInt((room.x + spacing.x) / Max(cell.x + spacing.x, 1)), 1);
        columnsCount = constraint == GridConstraint::FixedColumns ? fixedCount : fitting;
        rowsCount = linesOf(columnsCount);
    }

    const Vector2 counts(columnsCount, rowsCount);
    // The lower bound keeps an empty grid from having a negative gap.
    const Vector2 gaps = spacing * Max(counts - 1.0f, Vector2());
    if (forceExpand && constraint != GridConstraint::Flexible) {
        const Canvas::LayoutAxis across = constraint == GridConstraint::FixedRows ? Vertical : Horizontal;
        // Stretches the cells across the scroll direction until the fixed lines fill the room:
        // three columns in 320 with spacing 10 become (320 - 20) / 3 = 100 wide.
        cell[across] = (room[across] - gaps[across]) / counts[across];
    }
    // Written back because the methods below read the cell size from the layout.
    gridLayout->SetCellSize(cell);
    layoutSize = cell * counts + gaps + edges;
    if (contentLayoutElement) {
        contentLayoutElement->SetPreferred(Horizontal, layoutSize.x);
        contentLayoutElement->SetPreferred(Vertical, layoutSize.y);
    } else {
        rootRect->SetSize(Axis(), layoutSize[Axis()]);
    }
}

std::pair<int, int> DynamicGridScrollContainerBase::GetVisibleItemsIndices() const {
    if (totalElementsCount <= 0) {
        return {0, -1};
    }
    const Canvas::LayoutAxis axis = Axis();
    const float viewport = scrollRect->Viewport().Size()[axis];
    const float normalized = scrollRect->NormalizedPosition()[axis];
    // A vertical normalized position is 1 at the top and 0 at the bottom, so it is turned round to
    // get the distance from the start.
    const float scrolled = Max(layoutSize[axis] - viewport, 0) * (axis == Vertical ? 1 - normalized : normalized);
    const float step = gridLayout->CellSize()[axis] + gridLayout->Spacing()[axis];
    const int lastOfAll = (axis == Vertical ? rowsCount : columnsCount) - 1;
    const float lead = gridLayout->Padding().Leading()[axis];
    const int firstLine = Clamp(FloorToInt((scrolled - lead) / step), 0, lastOfAll);
    const int lastLine = Clamp(CeilToInt((viewport + scrolled) / step), 0, lastOfAll);

    // The elements go row by row, whichever way the grid scrolls.
    if (axis == Vertical) {
        return {columnsCount * firstLine, columnsCount * (lastLine + 1) - 1};
    }
    // Here a line is a column. With 10 columns, 3 rows and columns 2 to 5 in the block, the
    // corners are 2 and 25.
    return {firstLine, columnsCount * (rowsCount - 1) + lastLine};
}

std::pair<int, int> DynamicGridScrollContainerBase::GetVisibleElementIndices() const {
    if (totalElementsCount <= 0) {
        return {0, -1};
    }
    const Canvas::LayoutAxis axis = Axis();
    const float viewport = scrollRect->Viewport().Size()[axis];
    const float normalized = scrollRect->NormalizedPosition()[axis];
    const float scrolled = Max(layoutSize[axis] - viewport, 0) * (axis == Vertical ? 1 - normalized : normalized);
    const float step = gridLayout->CellSize()[axis] + gridLayout->Spacing()[axis];
    const int lastOfAll = (axis == Vertical ? rowsCount : columnsCount) - 1;
    const float lead = gridLayout->Padding().Leading()[axis];
    const int firstLine = Clamp(FloorToInt((scrolled - lead) / step), 0, lastOfAll);
    // The line that begins exactly at the viewport's far edge is not in sight, hence the - 1. The
    // lower bound keeps the last line from coming before the first.
    const int lastLine = Clamp(CeilToInt((scrolled + viewport - lead) / step) - 1, firstLine, lastOfAll);
    if (axis == Vertical) {
        return {columnsCount * firstLine, Min(columnsCount * (lastLine + 1) - 1, totalElementsCount - 1)};
    }
    return {firstLine, Min(columnsCount * (rowsCount - 1) + lastLine, totalElementsCount - 1)};
}

Vector2 DynamicGridScrollContainerBase::InsetOf(int index) const {
    // With 3 columns, index 7 is in column 1 of row 2; cells of 100 with spacing 10 and no padding
    // put it at (110, 220).
    const Vector2 slot(index % columnsCount, index / columnsCount);
    return gridLayout->Padding().Leading() + (gridLayout->CellSize() + gridLayout->Spacing()) * slot;
}

void DynamicGridScrollContainerBase::OnScroll(const Vector2& /*normalizedPosition*/) {
    UpdateContent();
    onScroll();
}

void DynamicGridScrollContainerBase::UpdateContent() {
    DynamicScrollElements& grid = Elements();
    Canvas::Layout::Flush();
    const auto [start, end] = GetVisibleItemsIndices();
    // The exchange must stay first in the condition, so that the flag is cleared whatever the
    // indices are. A scroll that stays within the same block ends here.
    if (!std::exchange(forceUpdateContent, false) && start == startViewIndex && end == endViewIndex) {
        return;
    }
    startViewIndex = start;
    endViewIndex = end;

    const int last = Min(end, totalElementsCount - 1);
    // Tests the column as well as the range: for corners 2 and 25 in 10 columns, 13 keeps its view
    // and 17 does not. The range test must come first, because an empty grid with fixed rows has
    // columnsCount 0, and the remainder would divide by it.
    const auto needsView = [&](int index) {
        return index >= start && index <= last && index % columnsCount >= start % columnsCount &&
               index % columnsCount <= end % columnsCount;
    };
    // Runs backwards so that a removal does not shift the positions still to be visited.
    for (int position = grid.Count() - 1; position >= 0; --position) {
        if (const View view = At(grid.ActiveViews(), position); !needsView(view->ViewIndex)) {
            grid.RemoveView(view);
        }
    }
    for (int rowStart = start; rowStart <= last; rowStart += columnsCount) {
        // The remainder is the block's width less one: corners 2 and 25 in 10 columns give 3, so
        // the rows are 2 to 5, 12 to 15 and 22 to 25. If the last element is 23, the third row
        // ends there.
        const int rowEnd = Min(rowStart + (end - start) % columnsCount, last);
        for (int index = rowStart; index <= rowEnd; ++index) {
            ShowElement(index);
        }
    }
}

// An element that has a view keeps it.
void DynamicGridScrollContainerBase::ShowElement(int index) {
    const View* kept = FindFirst(Elements().ActiveViews(), [&](const View& view) { return view->ViewIndex == index; });
    const View view = kept ? *kept : Elements().CreateElementWithIndex(index, false);
    view->ViewRect().SetSize(gridLayout->CellSize());
    // Insets grow downwards but anchored positions grow upwards, so y changes its sign.
    view->ViewRect().SetAnchoredPosition(InsetOf(index) * Vector2(1, -1));
    // A kept view is filled again too, since its element may have changed.
    Bind(*view);
}

void DynamicGridScrollContainerBase::FocusOnIndex() {
    if (const auto index = std::exchange(pendingFocus, std::nullopt)) {
        ScrollToIndex(*index);
    }
}

Vector2 DynamicGridScrollContainerBase::GetScrollParameters(int index) const {
    const Canvas::LayoutAxis axis = Axis();
    const float viewport = scrollRect->Viewport().Size()[axis];
    // The share of the free room that is left before the cell.
    const float fromTop = static_cast<float>(focusPosition) / 2;
    // Value 0 means up in a vertical scroll but right in a horizontal one, where all the free room
    // is before the cell, so the share is turned round.
    const float share = axis == Vertical ? fromTop : 1 - fromTop;
    const float offset = InsetOf(index)[axis] - (viewport - gridLayout->CellSize()[axis]) * share;
    // Vertical, centred, with viewport 300, cell 100, layout 1000 and inset 240: the offset is 240
    // - 200 / 2 = 140, passed is 140 / 700 = 0.2, and the position is 0.8. Content that fits the
    // viewport would divide by zero or less without the Max.
    const float passed = Clamp01(offset / Max(layoutSize[axis] - viewport, 1));

    Vector2 position = scrollRect->NormalizedPosition();
    position[axis] = axis == Vertical ? 1 - passed : passed;
    return position;
}

// Switching the scroll view off ends a drag that would move the content back.
void DynamicGridScrollContainerBase::ScrollToIndex(int index) {
    if (index < 0 || index >= totalElementsCount) {
        return;
    }
    scrollRect->SetEnabled(false);
    scrollRect->SetNormalizedPosition(GetScrollParameters(index));
    scrollRect->SetEnabled(true);
}

Task<> DynamicGridScrollContainerBase::ScrollToIndexAsync(int index, float duration) {
    if (index < 0 || index >= totalElementsCount) {
        return {};
    }
    const Callback<void(Vector2)> scroll{this,
                                         [this](Vector2 position) { scrollRect->SetNormalizedPosition(position); }};
    // The target is worked out once, at the start; a layout change during the animation does not
    // move it.
    return Animation::Tween::Value(scrollRect->NormalizedPosition(), GetScrollParameters(index), duration, scroll)
        .Ended();
}

} // namespace Orvane::UI
