#pragma once

#include "client/container_screens/location_container_root.h"

namespace Orvane::Rules {
class EquipmentContainerUpdateContexts;
struct EquipmentCustomizationVisualRegistry;
struct EquipmentContainerInfo;
struct ItemVisualParameters;
} // namespace Orvane::Rules

namespace Orvane::State {
struct EquipmentState;
}

namespace Orvane::Client::Crafting {
class EquipmentContainerSelectionUIComponent;
}

namespace Orvane::Client::ContainerScreens {

// A storage station's chest beside the player's pockets, as large as the station's tier makes it, under the name the
// player gave it and its tier. Its buttons step to the player's other repaired chests and open the window that renames
// the chest and gives it an icon.
class EquipmentContainerRootUIComponent final : public LocationContainerRootUIComponent {
    Rules::ScreenType ScreenType() const override { return Rules::ScreenType::EquipmentContainer; }
    bool IsRootActive(Rules::ScreenType screenType) const override;
    std::pair<std::string, int> GetLabelAndTier() override;
    Core::ContainerSlotsConfigId GetSlotsConfigId() const override;
    void OnCreate() override;
    void OnStateChanges() override;
    void OnChangeSelection(const Rules::EquipmentContainerInfo& container);

    const State::EquipmentState* SelectedStation() const;

    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::EquipmentContainerUpdateContexts> equipmentContainerUpdateContexts;
    Need<Rules::EquipmentCustomizationVisualRegistry> equipmentCustomizationVisualRegistry;
    Handle<Crafting::EquipmentContainerSelectionUIComponent> containerSelection;
    Handle<Canvas::Button> customizationButton;

    ORVANE_FIELDS(itemVisualRegistry, equipmentContainerUpdateContexts, equipmentCustomizationVisualRegistry,
                  containerSelection, customizationButton)
};

} // namespace Orvane::Client::ContainerScreens
