/*
 * Fits the grid's cell size and spacing to the number of items.
 */
#include "client/crafting/stations/repair_previews.h"

#include "client/crafting/stations/repair_grid_layout.h"

namespace Orvane::Client::Crafting {

void EquipmentsPreviewContainerUIComponent::OnRender() {
    if (!repairEquipmentsLayout) {
        return;
    }
    const int count = currentState.Items.Count();
    // The first fit wins, so entries should ascend by ItemsCount: with 3 and 6, four items take 6.
    // Without a fit the grid stays unchanged.
    for (const EquipmentsPreviewLayoutConfig& config : layoutConfigs) {
        if (config.ItemsCount >= count) {
            repairEquipmentsLayout->SetSize(config.CellSize);
            repairEquipmentsLayout->SetSpacing(config.Spacing);
            return;
        }
    }
}

} // namespace Orvane::Client::Crafting
