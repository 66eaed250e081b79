/*
 * Lays children out in cells of one size, in lines that fill rows or columns. ShapeFor decides how
 * many cells a line takes and how many are used on each axis; Measure turns that into lengths and
 * CellInset into positions, so both agree on the grid.
 */
#include "platform/canvas/grid_group.h"

#include <limits>

namespace Orvane::Canvas {
namespace {

int LinesFor(int count, int perLine) {
    // Rounds up: 7 children at 3 per line need 3 lines. Written this way it cannot overflow when
    // perLine is the largest int, as CellsThatFit may return.
    return count > 0 ? (count - 1) / perLine + 1 : 0;
}

} // namespace

GridConstraint GridGroup::Constraint() const {
    if (columns > 0) {
        return GridConstraint::FixedColumns;
    }
    return rows > 0 ? GridConstraint::FixedRows : GridConstraint::Flexible;
}

void GridGroup::SetConstraint(GridConstraint constraint, int count) {
    // Setting one count clears the other, since columns would win if both were positive. At least
    // 1 is stored, because 0 would read as no constraint.
    Set(columns, constraint == GridConstraint::FixedColumns ? Max(count, 1) : 0);
    Set(rows, constraint == GridConstraint::FixedRows ? Max(count, 1) : 0);
}

float GridGroup::Span(LayoutAxis axis, int cellCount) const {
    return cellCount > 0 ? (cell[axis] + spacing[axis]) * static_cast<float>(cellCount) - spacing[axis] : 0;
}

int GridGroup::CellsThatFit(LayoutAxis axis) const {
    const float step = cell[axis] + spacing[axis];
    // The last cell has no gap after it, so one spacing is added: a length of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding errors from losing a
    // cell.
    return step > 0 ? Max(FloorToInt((InnerLength(axis) + spacing[axis] + 0.001f) / step), 1)
                    : std::numeric_limits<int>::max();
}

GridGroup::Shape GridGroup::ShapeFor(int childCount) const {
    const LayoutAxis along = flow == GridFlow::Rows ? Horizontal : Vertical;
    Shape shape{.PerLine = CellsThatFit(along)};
    if (Constraint() != GridConstraint::Flexible) {
        const bool fixesTheLine = (Constraint() == GridConstraint::FixedColumns) == (along == Horizontal);
        // A count fixed across the lines sets their length indirectly: 7 children in 2 fixed rows,
        // filled row by row, give 4 per line. The minimum of 1 keeps later divisions valid without
        // children.
        shape.PerLine = fixesTheLine ? ConstraintCount() : Max(LinesFor(childCount, ConstraintCount()), 1);
    }
    shape.Used[along] = Min(shape.PerLine, childCount);
    shape.Used[1 - along] = LinesFor(childCount, shape.PerLine);
    return shape;
}

SizeWish GridGroup::Measure(LayoutAxis axis) {
    const int count = static_cast<int>(CollectChildren().size());
    const float edges = Padding().Total()[axis];
    const bool isFree = Constraint() == GridConstraint::Flexible && (flow == GridFlow::Rows) == (axis == Horizontal);
    if (isFree) {
        // One cell is enough, but a nearly square grid is preferred: 7 children ask for 3 cells.
        return {Span(axis, 1) + edges, Span(axis, CeilToInt(std::sqrt(static_cast<float>(count)))) + edges};
    }
    const float length = Span(axis, ShapeFor(count).Used[axis]) + edges;
    return {length, length};
}

Vector2 GridGroup::CellInset(int index, int /*childCount*/, const Shape& shape) const {
    const int line = index / shape.PerLine;
    const int place = index % shape.PerLine;
    Vector2Int slot = flow == GridFlow::Rows ? Vector2Int(place, line) : Vector2Int(line, place);
    if (corner == GridCorner::TopRight || corner == GridCorner::BottomRight) {
        // Mirrors within the used cells only: with 3 columns in use, column 0 becomes 2.
        slot.x = shape.Used.x - 1 - slot.x;
    }
    if (corner == GridCorner::BottomLeft || corner == GridCorner::BottomRight) {
        slot.y = shape.Used.y - 1 - slot.y;
    }
    const Vector2 start{StartOffset(Horizontal, Span(Horizontal, shape.Used.x)),
                        StartOffset(Vertical, Span(Vertical, shape.Used.y))};
    return start + (cell + spacing) * Vector2(slot);
}

void GridGroup::Arrange(LayoutAxis axis) {
    const auto children = CollectChildren();
    const int count = static_cast<int>(children.size());
    const Shape shape = ShapeFor(count);
    int index = 0;
    for (RectTransform* child : children) {
        if (axis == Horizontal) {
            // Positions wait for the vertical pass, because lines that fill columns may break
            // according to the height.
            child->FitSize(Horizontal, cell.x);
            continue;
        }
        const Vector2 inset = CellInset(index++, count, shape);
        child->Place(Horizontal, inset.x, cell.x);
        child->Place(Vertical, inset.y, cell.y);
    }
}

} // namespace Orvane::Canvas
