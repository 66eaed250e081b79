#pragma once

#include "platform/canvas/layout_group.h"

namespace Orvane::Client::Crafting {

// Cells of one size in rows as wide as the rectangle allows, the last row centred under the full ones.
class RepairEquipmentsGridFlowLayoutGroup final : public Canvas::LayoutGroup {
public:
    Vector2 Size() const { return size; }
    void SetSize(const Vector2& value) { Set(size, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(const Vector2& value) { Set(spacing, value); }

    Canvas::SizeWish Measure(Canvas::LayoutAxis axis) override;
    void Arrange(Canvas::LayoutAxis axis) override;

private:
    void MeasureColumns(int childCount);
    float Surplus(Canvas::LayoutAxis axis, float preferred) const;

    Vector2 size{100, 100};
    Vector2 spacing{};
    Vector2 innerSize{};
    int columnsCount = 0;
    int rowsCount = 0;
    int maxColumns = 0;
    float columnWidth = 0;

    ORVANE_FIELDS(size, spacing)
};

} // namespace Orvane::Client::Crafting
