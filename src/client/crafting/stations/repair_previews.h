#pragma once

#include <vector>

#include "client/item_widgets/item_preview_with_info.h"
#include "platform/base/math/vector.h"

namespace Orvane::Client::Crafting {

class RepairEquipmentsGridFlowLayoutGroup;

struct EquipmentsPreviewLayoutConfig {
    int ItemsCount = 0;
    Vector2 CellSize;
    Vector2 Spacing;

    ORVANE_FIELDS(ItemsCount, CellSize, Spacing)
};

// The stations that a repair brings back as well, in cells sized to how many there are.
class EquipmentsPreviewContainerUIComponent final : public ItemWidgets::ItemPreviewWithInfoContainerUIComponent {
    void OnRender() override;

    Handle<RepairEquipmentsGridFlowLayoutGroup> repairEquipmentsLayout;
    std::vector<EquipmentsPreviewLayoutConfig> layoutConfigs;

    ORVANE_FIELDS(repairEquipmentsLayout, layoutConfigs)
};

} // namespace Orvane::Client::Crafting
