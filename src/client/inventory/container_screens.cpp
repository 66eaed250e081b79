/*
 * Opens the container screens by dispatching events to the store. A location or equipment screen
 * first selects the object by its id, then goes through the same helper as the preset, which names
 * the container and only then the screen.
 */
#include "client/inventory/container_screens.h"

#include "core/store/store.h"
#include "model/items/active_ui_container_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/screens/screen_state.h"

namespace Orvane::Client::inline ActiveUIContainerStateExtensions {

using State::ContainerReference;

namespace {

// The container goes first, so that whatever reacts to the new screen already finds the container
// that belongs to it.
void Show(IStore& store, Rules::ScreenType screenType, ContainerReference container) {
    store.Dispatch(Model::ActiveUIContainerChangedEvent{.Value = container});
    store.Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screenType});
}

} // namespace

void ShowPresetScreen(IStore& store) {
    Show(store, Rules::ScreenType::Preset, ContainerReference::Preset);
}

// The one id serves twice: as the selected object and as the location's container.
void ShowLocationContainerScreen(IStore& store, Rules::ScreenType screenType, int containerId) {
    store.Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = containerId});
    Show(store, screenType, ContainerReference::Location(containerId));
}

void ShowEquipmentContainerScreen(IStore& store, int containerId) {
    store.Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = containerId});
    Show(store, Rules::ScreenType::EquipmentContainer, ContainerReference::Equipment(containerId));
}

} // namespace Orvane::Client::inline ActiveUIContainerStateExtensions
