#pragma once

#include "client/crafting/stations/container_customization.h"
#include "rules/containers/equipment_update_contexts.h"

namespace Orvane::UI {
class IScreenInput;
}

namespace Orvane::Client::Crafting {

using ContainerChoice = Callback<void(const Rules::EquipmentContainerInfo&)>;

struct EquipmentContainersSelectorCurrentState {
    int SelectedContainerOrderIndex = 0;
    UI::SharedList<Rules::EquipmentContainerInfo> RepairedContainersToIndex;
    ContainerChoice OnChangeSelection;
    Snapshot<State::EquipmentsCustomizationState> EquipmentsCustomizationState;
    Ref<UI::IScreenInput> ScreenInput;
    Ref<Rules::EquipmentCustomizationVisualRegistry> EquipmentCustomizationVisualRegistry;
};

struct EquipmentContainersSelectorInternalState {
    bool IsActive = false;
};

// The drop-down list of the player's chests. Its button opens it when there are two or more; a press outside it or
// switching it off closes it, and a choice leaves it open over the chest chosen.
class EquipmentContainersSelectorUIComponent final
    : public UI::ContainerUIComponent<EquipmentContainersSelectorCurrentState, EquipmentContainersSelectorInternalState,
                                      EquipmentContainerSelectorPreviewUIComponent> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnLateFrame() override;
    void OnDisabled() override;

    Handle<SceneObject> viewRoot;
    Handle<Canvas::RectTransform> viewRect;
    Core::EquipmentCustomizationId defaultIcon;
    Handle<Canvas::Button> selectButton;

    ORVANE_FIELDS(viewRoot, viewRect, defaultIcon, selectButton)
};

struct EquipmentContainerSelectionCurrentState {
    ContainerChoice OnChangeSelection;
    Snapshot<Model::InteractableObjectSelectionState> InteractableObjectSelection;
    Snapshot<State::EquipmentsCustomizationState> EquipmentsCustomizationState;
    // The repaired chests are read from the contexts; the stations' state tells when to read them again.
    Snapshot<State::EquipmentsState> EquipmentsState;
    Ref<UI::IScreenInput> ScreenInput;
    Ref<Rules::EquipmentContainerUpdateContexts> EquipmentContainerUpdateContexts;
    Ref<Rules::EquipmentCustomizationVisualRegistry> EquipmentCustomizationVisualRegistry;
};

struct EquipmentContainerSelectionInternalState {
    int CurrentIndex = -1;
    UI::SharedList<Rules::EquipmentContainerInfo> RepairedContainersToIndex;
};

// The icon of the chest shown, the buttons that step to the previous and the next of the player's repaired chests,
// and the list of them all.
class EquipmentContainerSelectionUIComponent final
    : public UI::UIComponent<EquipmentContainerSelectionCurrentState, EquipmentContainerSelectionInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void Step(int step);

    Handle<Canvas::Button> previousButton;
    Handle<Canvas::Button> nextButton;
    Handle<EquipmentCustomizationIconUIComponent> customizationIcon;
    Handle<EquipmentContainersSelectorUIComponent> containersSelector;
    Core::EquipmentCustomizationId defaultIcon;

    ORVANE_FIELDS(previousButton, nextButton, customizationIcon, containersSelector, defaultIcon)
};

} // namespace Orvane::Client::Crafting
