#pragma once

#include "platform/canvas/layout_group.h"

namespace Orvane::Canvas {

enum class GridCorner { TopLeft, TopRight, BottomLeft, BottomRight };
ORVANE_ENUM(GridCorner, TopLeft, TopRight, BottomLeft, BottomRight)

// Whether a row or a column is filled first.
enum class GridFlow { Rows, Columns };
ORVANE_ENUM(GridFlow, Rows, Columns)

enum class GridConstraint { Flexible, FixedColumns, FixedRows };

// Children in cells of one size. Data gives `columns` or `rows`; with neither, as many cells as fit make a line.
class GridGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return cell; }
    void SetCellSize(const Vector2& value) { Set(cell, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(const Vector2& value) { Set(spacing, value); }
    GridCorner StartCorner() const { return corner; }
    void SetStartCorner(GridCorner value) { Set(corner, value); }
    GridFlow Flow() const { return flow; }

    GridConstraint Constraint() const;
    int ConstraintCount() const { return columns > 0 ? columns : rows; }
    void SetConstraint(GridConstraint constraint, int count);

    SizeWish Measure(LayoutAxis axis) override;
    // The horizontal pass only sizes the children; the vertical one places them.
    void Arrange(LayoutAxis axis) override;

protected:
    struct Shape {
        int PerLine = 1;
        Vector2Int Used{}; // columns and rows
    };

    Shape ShapeFor(int childCount) const;
    // The length of so many cells with the spacing between them.
    float Span(LayoutAxis axis, int cellCount) const;
    // The insets of the upper left corner of a child's cell.
    virtual Vector2 CellInset(int index, int childCount, const Shape& shape) const;

private:
    int CellsThatFit(LayoutAxis axis) const;

    Vector2 cell{100, 100};
    Vector2 spacing{};
    int columns = 0;
    int rows = 0;
    GridCorner corner = GridCorner::TopLeft;
    GridFlow flow = GridFlow::Rows;

    ORVANE_FIELDS(cell, spacing, columns, rows, corner, flow)
};

} // namespace Orvane::Canvas
