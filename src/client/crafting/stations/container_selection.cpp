/*
 * Lets the player move between repaired chests, by stepping with two buttons or by choosing from a
 * drop-down list. The selection component reads the chests from the update contexts, finds the
 * selected one among them, and passes the list on to the drop-down. A step and a choice both end
 * in the owner's OnChangeSelection callback; neither moves the position here, which changes when
 * the new selection arrives through OnStateChanges.
 */
#include "client/crafting/stations/container_selection.h"

#include "platform/base/collections/list.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "ui/input/screen_input.h"

namespace Orvane::Client::Crafting {

void EquipmentContainersSelectorUIComponent::OnCreate() {
    UpdateInternalState()->IsActive = false;
    selectButton->OnClick.Subscribe(this, [this] {
        // With fewer than two chests there is nothing to choose. A press while the list is open
        // does nothing here; closing is left to OnLateFrame and OnDisabled.
        if (!internalState.IsActive && currentState.RepairedContainersToIndex.Count() >= 2) {
            UpdateInternalState()->IsActive = true;
        }
    });
}

void EquipmentContainersSelectorUIComponent::OnStateChanges() {
    const UI::SharedList<Rules::EquipmentContainerInfo>& containers = currentState.RepairedContainersToIndex;
    GetOrCreateItemViews(containers.Count());
    for (int index = 0; index < views.Count(); ++index) {
        // A copy, because the tap handler below keeps it after this pass of the loop is over.
        const Rules::EquipmentContainerInfo container = containers[index];
        const Core::EquipmentCustomizationId icon =
            currentState.EquipmentCustomizationVisualRegistry
                ? EquipmentCustomizationUtils::GetEquipmentCustomizationIdOrDefault(
                      currentState.EquipmentsCustomizationState.State.Get(), container.ContainerId, defaultIcon,
                      *currentState.EquipmentCustomizationVisualRegistry)
                : defaultIcon;
        // Selection is matched on the Index that the container carries, which also gives the
        // number shown, and not on its position in the list.
        UpdateComponent(views[index],
                        {.IsSelected = container.Index == currentState.SelectedContainerOrderIndex,
                         .EquipmentCustomizationId = icon,
                         .ContainerOrderIndex = container.Index,
                         .OnChangeSelection = {this, [this, container] { currentState.OnChangeSelection(container); }},
                         .EquipmentCustomizationVisualRegistry = currentState.EquipmentCustomizationVisualRegistry});
    }
}

void EquipmentContainersSelectorUIComponent::OnRender() {
    viewRoot->SetActive(internalState.IsActive);
}

// After every update of the frame, so that the press that opened the list does not close it again.
void EquipmentContainersSelectorUIComponent::OnLateFrame() {
    if (internalState.IsActive && currentState.ScreenInput &&
        UI::ScreenInputUtils::IsPressedOutsideWindow(*currentState.ScreenInput, *viewRect)) {
        UpdateInternalState()->IsActive = false;
    }
}

void EquipmentContainersSelectorUIComponent::OnDisabled() {
    // Otherwise the list would still be open when the component is switched on again.
    UpdateInternalState()->IsActive = false;
}

void EquipmentContainerSelectionUIComponent::OnCreate() {
    previousButton->OnClick.Subscribe(this, [this] { Step(-1); });
    nextButton->OnClick.Subscribe(this, [this] { Step(1); });
}

void EquipmentContainerSelectionUIComponent::OnStateChanges() {
    if (!currentState.EquipmentContainerUpdateContexts || !currentState.InteractableObjectSelection) {
        return;
    }
    const int selected = currentState.InteractableObjectSelection->InteractableObjectId;
    std::vector<Rules::EquipmentContainerInfo> containers =
        currentState.EquipmentContainerUpdateContexts->GetRepairedContainers();
    // The position has to be found before the vector is moved into the shared list below.
    const int index = FindIndex(
        containers, [selected](const Rules::EquipmentContainerInfo& each) { return each.ContainerId == selected; });
    {
        const auto edit = UpdateInternalState();
        edit->RepairedContainersToIndex = UI::SharedList(std::move(containers));
        edit->CurrentIndex = index;
    }
    // The selected object may be no repaired chest. The list and the index -1 are stored by then,
    // but the icon and the drop-down keep their last state; from -1 a step forward gives 0, the
    // first chest, and a step back gives -2, which wraps to the last.
    if (index < 0) {
        return;
    }
    const Rules::EquipmentContainerInfo& shown = internalState.RepairedContainersToIndex[index];
    const Ref<Rules::EquipmentCustomizationVisualRegistry>& registry =
        currentState.EquipmentCustomizationVisualRegistry;
    UpdateComponent(
        customizationIcon,
        {.EquipmentCustomizationId =
             registry ? EquipmentCustomizationUtils::GetEquipmentCustomizationIdOrDefault(
                            currentState.EquipmentsCustomizationState.State.Get(), selected, defaultIcon, *registry)
                      : defaultIcon,
         .Index = shown.Index,
         .EquipmentCustomizationVisualRegistry = registry});
    UpdateComponent(containersSelector, {.SelectedContainerOrderIndex = shown.Index,
                                         .RepairedContainersToIndex = internalState.RepairedContainersToIndex,
                                         .OnChangeSelection = currentState.OnChangeSelection,
                                         .EquipmentsCustomizationState = currentState.EquipmentsCustomizationState,
                                         .ScreenInput = currentState.ScreenInput,
                                         .EquipmentCustomizationVisualRegistry = registry});
}

void EquipmentContainerSelectionUIComponent::OnRender() {
    const bool canStep = internalState.RepairedContainersToIndex.Count() > 1;
    previousButton->SetInteractable(canStep);
    nextButton->SetInteractable(canStep);
}

// Past the last chest comes the first again, and before the first the last.
void EquipmentContainerSelectionUIComponent::Step(int step) {
    const UI::SharedList<Rules::EquipmentContainerInfo>& containers = internalState.RepairedContainersToIndex;
    const int count = containers.Count();
    // Repeats the condition that OnRender puts on the buttons, so a tap that comes between a
    // shrunk list and the next render does nothing.
    if (count < 2) {
        return;
    }
    // With 3 chests, 2 + 1 = 3 wraps to 0, and 0 - 1 = -1 wraps to 2.
    int next = internalState.CurrentIndex + step;
    if (next >= count) {
        next = 0;
    } else if (next < 0) {
        next = count - 1;
    }
    currentState.OnChangeSelection(containers[next]);
}

} // namespace Orvane::Client::Crafting
