#pragma once

#include <optional>
#include <string>

#include "client/declarations.h"
#include "configuration/declarations.h"
#include "core/store/state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/math/color.h"
#include "rules/client_core/equipment_registries.h"
#include "state/equipment/equipments_customization_state.h"
#include "state/equipment/equipments_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"

namespace Orvane::Canvas {
class Button;
class Graphic;
class InputField;
class Text;
} // namespace Orvane::Canvas

namespace Orvane::Rules {
struct ItemVisualRegistry;
}

namespace Orvane::UI {
class ContentImage;
class ViewToggler;
} // namespace Orvane::UI

namespace Orvane::Client::Crafting {

namespace EquipmentCustomizationUtils {

// The name that the player gave the station, when it is not empty.
bool TryGetEquipmentCustomName(const State::EquipmentsCustomizationState& state, int equipmentId, std::string& name);
// The station's icon while the configuration still knows it, and the default otherwise.
Core::EquipmentCustomizationId
GetEquipmentCustomizationIdOrDefault(const State::EquipmentsCustomizationState* state, int equipmentId,
                                     Core::EquipmentCustomizationId defaultId,
                                     const Rules::EquipmentCustomizationVisualRegistry& registry);

} // namespace EquipmentCustomizationUtils

struct EquipmentCustomizationIconCurrentState {
    Core::EquipmentCustomizationId EquipmentCustomizationId;
    int Index = 0; // the container's place in the configured order, shown from 1
    Ref<Rules::EquipmentCustomizationVisualRegistry> EquipmentCustomizationVisualRegistry;
};

// A storage station's icon, with its number on it for the icons that show one.
class EquipmentCustomizationIconUIComponent final : public UI::UIComponent<EquipmentCustomizationIconCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> icon;
    Handle<SceneObject> orderRoot;
    Handle<Canvas::Text> orderText;

    ORVANE_FIELDS(icon, orderRoot, orderText)
};

struct EquipmentContainerSelectorPreviewCurrentState {
    bool IsSelected = false;
    Core::EquipmentCustomizationId EquipmentCustomizationId;
    int ContainerOrderIndex = 0;
    Action OnChangeSelection;
    Ref<Rules::EquipmentCustomizationVisualRegistry> EquipmentCustomizationVisualRegistry;
};

// One icon to choose, of a chest in the list of chests or of the icons a chest may take; the chosen one is lit and
// takes no tap.
class EquipmentContainerSelectorPreviewUIComponent final
    : public UI::UIComponent<EquipmentContainerSelectorPreviewCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<EquipmentCustomizationIconUIComponent> customizationIcon;
    Handle<SceneObject> selectionRoot;
    Color selectedColor{1, 1, 1, 1};
    Color defaultColor{1, 1, 1, 1};
    Handle<Canvas::Graphic> coloredImage;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(customizationIcon, selectionRoot, selectedColor, defaultColor, coloredImage, button)
};

struct EquipmentCustomizationsSelectorContainerCurrentState {
    int ContainerOrderIndex = 0;
    Core::EquipmentCustomizationId SelectedCustomizationId;
    Callback<void(Core::EquipmentCustomizationId)> OnChangeSelection;
    Ref<Rules::EquipmentCustomizationVisualRegistry> EquipmentCustomizationVisualRegistry;
};

struct EquipmentCustomizationsSelectorContainerInternalState {
    UI::SharedList<Core::EquipmentCustomizationId> EquipmentCustomizationIds;
};

// The icons that a chest may take, in their configured order, each with the chest's number.
class EquipmentCustomizationsSelectorContainerUIComponent final
    : public UI::ContainerUIComponent<EquipmentCustomizationsSelectorContainerCurrentState,
                                      EquipmentCustomizationsSelectorContainerInternalState,
                                      EquipmentContainerSelectorPreviewUIComponent> {
    void OnStateChanges() override;
};

struct EquipmentContainerCustomizationNotificationCurrentState {
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<Model::InteractableObjectSelectionState> InteractableObjectSelection;
    Snapshot<State::EquipmentsState> EquipmentsState;
    Snapshot<State::EquipmentsCustomizationState> EquipmentsCustomizationState;
};

struct EquipmentContainerCustomizationNotificationInternalState {
    bool IsActive = false;
    int ContainerOrderIndex = -1;
    int EquipmentId = 0;
    std::string CurrentName;
    Core::EquipmentCustomizationId CurrentEquipmentCustomizationId;
    Core::EquipmentCustomizationId SelectedEquipmentCustomizationId;
};

// The window over a chest's screen that renames it and gives it another icon. Saving stores only what changed, in one
// batch; closing it any other way stores nothing.
class EquipmentContainerCustomizationNotificationRootUIComponent final
    : public UI::RootUIComponent<EquipmentContainerCustomizationNotificationCurrentState,
                                 EquipmentContainerCustomizationNotificationInternalState>,
      public Model::IBackTraceTarget {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void Select(Core::EquipmentCustomizationId icon);
    void Save();

    Need<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::EquipmentConfigRegistry> equipmentConfigRegistry;
    Need<Rules::EquipmentCustomizationVisualRegistry> equipmentCustomizationVisualRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::InputField> inputField;
    Handle<EquipmentCustomizationsSelectorContainerUIComponent> customizationSelector;
    Core::EquipmentCustomizationId defaultId;
    Handle<Canvas::Button> saveButton;
    Handle<Canvas::Button> cancelButton;
    Handle<Canvas::Button> closeButton;
    std::optional<std::string> shownName; // what the field was last given, while the window is open

    ORVANE_FIELDS(itemVisualRegistry, equipmentConfigRegistry, equipmentCustomizationVisualRegistry,
                  localizationProvider, viewToggler, inputField, customizationSelector, defaultId, saveButton,
                  cancelButton, closeButton)
};

} // namespace Orvane::Client::Crafting
