/*
 * Lays out equal cells in rows, centring the block and, within it, an incomplete last row. The
 * horizontal Measure decides the columns and rows, which the vertical Measure and both Arrange
 * passes reuse, so it has to run first.
 */
#include "client/crafting/stations/repair_grid_layout.h"

#include "platform/base/math/scalar.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::Crafting {

using Canvas::Horizontal;
using Canvas::LayoutAxis;

void RepairEquipmentsGridFlowLayoutGroup::MeasureColumns(int childCount) {
    innerSize = GetRect().Size() - Padding().Total();
    // The last column has no gap after it, so one gap is added to the width: 320 wide with cells
    // of 100 and gaps of 10 gives 330.001 / 110, thus 3 columns. The small extra absorbs rounding,
    // and a narrower rectangle still gets one column.
    maxColumns = Max(FloorToInt((innerSize.x + spacing.x + 0.001f) / (spacing.x + size.x)), 1);
    columnsCount = Min(maxColumns, childCount);
    // Division rounded up: 7 children in 3 columns give 9 / 3 = 3 rows.
    rowsCount = columnsCount > 0 ? Max((childCount + columnsCount - 1) / columnsCount, 1) : 0;
    columnWidth = size.x * static_cast<float>(maxColumns) + spacing.x * static_cast<float>(maxColumns - 1);
}

float RepairEquipmentsGridFlowLayoutGroup::Surplus(LayoutAxis axis, float preferred) const {
    return Max(0.0f, GetRect().Size()[axis] - preferred);
}

Canvas::SizeWish RepairEquipmentsGridFlowLayoutGroup::Measure(LayoutAxis axis) {
    const int count = static_cast<int>(CollectChildren().size());
    const float edges = Padding().Total()[axis];
    // Without children there is no column to divide by: the group is its margins.
    if (count == 0) {
        columnsCount = 0;
        rowsCount = 0;
        return {0, edges};
    }
    if (axis == Horizontal) {
        MeasureColumns(count);
        const auto columns = static_cast<float>(columnsCount);
        return {size.x, size.x * columns + spacing.x * (columns - 1) + edges};
    }
    const auto rows = static_cast<float>(rowsCount);
    return {size.y, size.y * rows + spacing.y * (rows - 1) + edges};
}

void RepairEquipmentsGridFlowLayoutGroup::Arrange(LayoutAxis axis) {
    const auto children = CollectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0 || columnsCount == 0) {
        return;
    }
    const float edges = Padding().Total()[axis];
    const float step = size[axis] + spacing[axis];
    const int lines = axis == Horizontal ? columnsCount : rowsCount;
    const float preferred =
        size[axis] * static_cast<float>(lines) + spacing[axis] * static_cast<float>(lines - 1) + edges;
    const float start = Surplus(axis, preferred) / 2 + (axis == Horizontal ? Padding().Left : Padding().Top);
    const int partial = count % columnsCount;
    const int firstOfLastRow = count - partial;
    for (int index = 0; index < count; ++index) {
        const int column = index % columnsCount;
        const int row = index / columnsCount;
        float inset = start + step * static_cast<float>(axis == Horizontal ? column : row);
        // Only an incomplete row is shifted. With 7 cells in 3 columns one is left over, and (320
        // - 100) * 0.5 = 110 puts it under the middle column.
        if (axis == Horizontal && partial > 0 && index >= firstOfLastRow) {
            const auto cells = static_cast<float>(partial);
            const float offset = (columnWidth - (size.x * cells + spacing.x * (cells - 1))) * 0.5f;
            inset = start + offset + step * static_cast<float>(column);
        }
        children[index]->Place(axis, inset, size[axis]);
    }
}

} // namespace Orvane::Client::Crafting
