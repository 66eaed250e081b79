/*
 * Fits the location container screen to a storage station: its name and tier, the size of its
 * chest, the step to another chest and the customization window. The base class runs the screen
 * and asks for these through the overrides; OnCreate and OnStateChanges call the base first and
 * then serve the parts added here. The name and tier come from the selected interactable object,
 * the slots from the right container, so both must belong to the same station.
 */
#include "client/container_screens/equipment_container_root.h"

#include "client/crafting/stations/container_selection.h"
#include "client/inventory/container_screens.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "model/items/active_ui_container_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/button.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/containers/equipment_update_contexts.h"
#include "state/equipment/equipments_customization_state.h"
#include "state/equipment/equipments_state.h"
#include "ui/input/screen_input.h"

namespace Orvane::Client::ContainerScreens {

// The base's OnRender shows the view only when this holds and the icons have loaded.
bool EquipmentContainerRootUIComponent::IsRootActive(Rules::ScreenType screenType) const {
    return screenType == Rules::ScreenType::EquipmentContainer;
}

const State::EquipmentState* EquipmentContainerRootUIComponent::SelectedStation() const {
    if (!currentState.EquipmentsState || !currentState.InteractableObjectSelection) {
        return nullptr;
    }
    // Null when no equipment has the selected id. The pointer leads into the EquipmentsState
    // snapshot, so it must not be kept beyond it.
    return currentState.EquipmentsState->Equipments.Find(
        currentState.InteractableObjectSelection->InteractableObjectId);
}

std::pair<std::string, int> EquipmentContainerRootUIComponent::GetLabelAndTier() {
    const State::EquipmentState* station = SelectedStation();
    if (!station) {
        // Tier 0 makes the base hide the tier mark, and the empty label clears the old name.
        return {"", 0};
    }
    std::string label;
    // A name given by the player wins; without the state or such a name, the item's localized one
    // is used. The selection can be read here because a station was found through it.
    if (!currentState.EquipmentsCustomizationState ||
        !Crafting::EquipmentCustomizationUtils::TryGetEquipmentCustomName(
            *currentState.EquipmentsCustomizationState, currentState.InteractableObjectSelection->InteractableObjectId,
            label)) {
        // The name is the one for rank 0, whatever the station's tier.
        label = localizationProvider->GetLocalizedString(
            itemVisualRegistry->Get(station->EquipmentId).GetByRank(0).NameStringId);
    }
    return {std::move(label), station->Tier};
}

// The chest grows with its station's tier.
Core::ContainerSlotsConfigId EquipmentContainerRootUIComponent::GetSlotsConfigId() const {
    // Takes the place of the base's lookup in the location's table. The id is narrowed to int, so
    // it must fit 32 bits.
    return equipmentContainerUpdateContexts->GetSlotsConfigId(static_cast<int>(RightContainer().Id));
}

void EquipmentContainerRootUIComponent::OnCreate() {
    LocationContainerRootUIComponent::OnCreate();
    customizationButton->OnClick.Subscribe(this, [this] {
        // The button opens nothing itself: it dispatches the active notification, and the window
        // follows from that state.
        store->Dispatch(Model::ActiveNotificationChangedEvent{
            .ActiveNotification = Rules::NotificationType::EquipmentContainerCustomization});
    });
    // Set once here; the edit in OnStateChanges leaves this callback alone.
    containerSelection->InitState().OnChangeSelection = {this, &EquipmentContainerRootUIComponent::OnChangeSelection};
}

void EquipmentContainerRootUIComponent::OnStateChanges() {
    LocationContainerRootUIComponent::OnStateChanges();
    // While another screen is active, the selector keeps the state it last had.
    if (currentState.ScreenState->ActiveScreen != ScreenType()) {
        return;
    }
    const auto edit = UpdateComponent(containerSelection);
    edit->InteractableObjectSelection = currentState.InteractableObjectSelection;
    edit->EquipmentsCustomizationState = currentState.EquipmentsCustomizationState;
    edit->EquipmentsState = currentState.EquipmentsState;
    edit->ScreenInput = Ref<UI::IScreenInput>(screenInput);
    edit->EquipmentContainerUpdateContexts =
        Ref<Rules::EquipmentContainerUpdateContexts>(equipmentContainerUpdateContexts);
    edit->EquipmentCustomizationVisualRegistry =
        Ref<Rules::EquipmentCustomizationVisualRegistry>(equipmentCustomizationVisualRegistry);
}

void EquipmentContainerRootUIComponent::OnChangeSelection(const Rules::EquipmentContainerInfo& container) {
    // No chest is remembered here; the request goes out with the store, and the screen's content
    // is read from state.
    ShowEquipmentContainerScreen(*store, container.ContainerId);
}

} // namespace Orvane::Client::ContainerScreens
