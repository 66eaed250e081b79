/*
 * Shows station icons, lets the player pick among them, and runs the window that renames a chest
 * and changes its icon. When its notification becomes active, the window copies the stored name
 * and icon into its internal state and feeds the icon selector; a tap there comes back through
 * Select, which touches only internal state and the selector. Save compares the choices with those
 * copies and dispatches the differences. Opening and closing follow the notification state in the
 * store, so Back dispatches a change to it and hides nothing itself.
 */
#include "client/crafting/stations/container_customization.h"

#include <fmt/format.h>

#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "platform/base/collections/list.h"
#include "platform/base/collections/sort.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Crafting {

using Rules::NotificationType;

// The output is overwritten on failure too, with an empty string, so a caller puts its fallback in
// after the call. A missing entry and an entry with an empty name both return false.
bool EquipmentCustomizationUtils::TryGetEquipmentCustomName(const State::EquipmentsCustomizationState& state,
                                                            int equipmentId, std::string& name) {
    const State::EquipmentCustomizationState* entry = state.EquipmentsCustomization.Find(equipmentId);
    name = entry ? entry->Name : std::string();
    return entry && !entry->Name.empty();
}

Core::EquipmentCustomizationId EquipmentCustomizationUtils::GetEquipmentCustomizationIdOrDefault(
    const State::EquipmentsCustomizationState* state, int equipmentId, Core::EquipmentCustomizationId defaultId,
    const Rules::EquipmentCustomizationVisualRegistry& registry) {
    const State::EquipmentCustomizationState* entry =
        state ? state->EquipmentsCustomization.Find(equipmentId) : nullptr;
    // A stored icon may no longer be in the registry; it is tested here because the icon view
    // looks ids up with Get and does not test them itself. The default id is returned untested.
    if (!entry || !registry.ContainsKey(entry->IconId)) {
        return defaultId;
    }
    return entry->IconId;
}

void EquipmentCustomizationIconUIComponent::OnRender() {
    if (!currentState.EquipmentCustomizationVisualRegistry) {
        return;
    }
    const Rules::EquipmentCustomizationVisualEntry& entry =
        currentState.EquipmentCustomizationVisualRegistry->Get(currentState.EquipmentCustomizationId);
    icon->SetReference(entry.Icon);
    // The number is zero-based in the state, so index 0 reads 1. Icons without a number hide the
    // whole root, and the old text under it does not matter.
    orderRoot->SetActive(entry.IsPreviewNumber);
    if (entry.IsPreviewNumber) {
        orderText->SetText(fmt::format("{0}", currentState.Index + 1));
    }
}

void EquipmentContainerSelectorPreviewUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, [this] { currentState.OnChangeSelection(); });
}

void EquipmentContainerSelectorPreviewUIComponent::OnStateChanges() {
    UpdateComponent(customizationIcon,
                    {.EquipmentCustomizationId = currentState.EquipmentCustomizationId,
                     .Index = currentState.ContainerOrderIndex,
                     .EquipmentCustomizationVisualRegistry = currentState.EquipmentCustomizationVisualRegistry});
}

void EquipmentContainerSelectorPreviewUIComponent::OnRender() {
    if (coloredImage) {
        coloredImage->SetColor(currentState.IsSelected ? selectedColor : defaultColor);
    }
    button->SetInteractable(!currentState.IsSelected);
    selectionRoot->SetActive(currentState.IsSelected);
}

void EquipmentCustomizationsSelectorContainerUIComponent::OnStateChanges() {
    const Ref<Rules::EquipmentCustomizationVisualRegistry>& registry =
        currentState.EquipmentCustomizationVisualRegistry;
    if (!registry) {
        return;
    }
    // Once built, the sorted list is kept in internal state and reused by later updates, such as
    // the one that follows a selection.
    if (internalState.EquipmentCustomizationIds.IsEmpty()) {
        std::vector<std::pair<Core::EquipmentCustomizationId, int>> ordered;
        for (const auto& [id, entry] : *registry) {
            ordered.emplace_back(id, entry.PreviewOrder);
        }
        // Stable, so icons with equal PreviewOrder keep the registry's iteration order: orders A
        // 2, B 1, C 2 come out as B, A, C.
        StableSortBy(ordered, &std::pair<Core::EquipmentCustomizationId, int>::second);
        std::vector<Core::EquipmentCustomizationId> ids;
        for (const auto& [id, order] : ordered) {
            ids.push_back(id);
        }
        UpdateInternalState()->EquipmentCustomizationIds = UI::SharedList(std::move(ids));
    }
    const UI::SharedList<Core::EquipmentCustomizationId>& ids = internalState.EquipmentCustomizationIds;
    GetOrCreateItemViews(ids.Count());
    for (int index = 0; index < views.Count(); ++index) {
        const Core::EquipmentCustomizationId id = ids[index];
        UpdateComponent(views[index], {.IsSelected = id == currentState.SelectedCustomizationId,
                                       .EquipmentCustomizationId = id,
                                       .ContainerOrderIndex = currentState.ContainerOrderIndex,
                                       .OnChangeSelection = {this, [this, id] { currentState.OnChangeSelection(id); }},
                                       .EquipmentCustomizationVisualRegistry = registry});
    }
}

void EquipmentContainerCustomizationNotificationRootUIComponent::OnCreate() {
    saveButton->OnClick.Subscribe(this, &EquipmentContainerCustomizationNotificationRootUIComponent::Save);
    cancelButton->OnClick.Subscribe(this, &EquipmentContainerCustomizationNotificationRootUIComponent::Back);
    closeButton->OnClick.Subscribe(this, &EquipmentContainerCustomizationNotificationRootUIComponent::Back);
    // Set once here; Select later edits the other fields of the selector's state one by one and
    // leaves this callback in place.
    customizationSelector->InitState().OnChangeSelection = {
        this, &EquipmentContainerCustomizationNotificationRootUIComponent::Select};
}

void EquipmentContainerCustomizationNotificationRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.NotificationState && currentState.NotificationState->ActiveNotification ==
                                                                NotificationType::EquipmentContainerCustomization;
    // The back target is switched on a change of the flag alone, so updates arriving while the
    // window stays open do not register it again.
    if (internalState.IsActive != isActive) {
        UpdateInternalState()->IsActive = isActive;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    }
    if (!isActive) {
        return;
    }
    const int id = currentState.InteractableObjectSelection->InteractableObjectId;
    Core::EquipmentCustomizationId current;
    {
        // The braces end this edit before Select opens its own on the same internal state.
        const auto edit = UpdateInternalState();
        if (const State::EquipmentState* station = currentState.EquipmentsState->Equipments.Find(id)) {
            std::string name;
            if (!EquipmentCustomizationUtils::TryGetEquipmentCustomName(*currentState.EquipmentsCustomizationState, id,
                                                                        name)) {
                name = localizationProvider->GetLocalizedString(
                    itemVisualRegistry->Get(station->EquipmentId).GetByRank(0).NameStringId);
            }
            edit->CurrentName = std::move(name);
        }
        edit->EquipmentId = id;
        edit->ContainerOrderIndex = IndexOf(equipmentConfigRegistry->GetSingleton().EquipmentsOrder, id);
        current = EquipmentCustomizationUtils::GetEquipmentCustomizationIdOrDefault(
            currentState.EquipmentsCustomizationState.State.Get(), id, defaultId,
            *equipmentCustomizationVisualRegistry);
        edit->CurrentEquipmentCustomizationId = current;
    }
    // The stored icon starts out as the selected one, so Save finds no icon change until the
    // player picks another.
    Select(current);
}

void EquipmentContainerCustomizationNotificationRootUIComponent::Select(Core::EquipmentCustomizationId icon) {
    UpdateInternalState()->SelectedEquipmentCustomizationId = icon;
    const auto edit = UpdateComponent(customizationSelector);
    edit->ContainerOrderIndex = internalState.ContainerOrderIndex;
    edit->SelectedCustomizationId = icon;
    edit->EquipmentCustomizationVisualRegistry = equipmentCustomizationVisualRegistry;
}

// The field shows the stored name each time the window opens or that name changes, and keeps what the player types
// while an icon is chosen.
void EquipmentContainerCustomizationNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        // Forgetting the shown name on closing forces a refill on the next opening: after typing
        // "Ore" over "Chest" and cancelling, the name is still "Chest", yet the field has to be
        // written again.
        shownName.reset();
        return;
    }
    if (shownName != internalState.CurrentName) {
        shownName = internalState.CurrentName;
        inputField->SetText(internalState.CurrentName);
    }
}

void EquipmentContainerCustomizationNotificationRootUIComponent::Save() {
    StoreEvents events;
    const std::string& typed = inputField->GetText();
    // CurrentName may be the localized default, so leaving it untouched does not store it as a
    // custom name. A cleared field is sent as an empty name, which TryGetEquipmentCustomName
    // counts as none.
    if (typed != internalState.CurrentName) {
        events.push_back(
            State::EquipmentCustomizationNameChangedEvent{.EquipmentId = internalState.EquipmentId, .Name = typed});
    }
    if (internalState.SelectedEquipmentCustomizationId != internalState.CurrentEquipmentCustomizationId) {
        events.push_back(State::EquipmentCustomizationIconChangedEvent{
            .EquipmentId = internalState.EquipmentId, .IconId = internalState.SelectedEquipmentCustomizationId});
    }
    // The events already hold copies of the typed text and the ids, so closing first loses
    // nothing.
    Back();
    if (!events.empty()) {
        store->Dispatch(std::move(events));
    }
}

void EquipmentContainerCustomizationNotificationRootUIComponent::Back() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

} // namespace Orvane::Client::Crafting
