/*
 * Runs the screen where looks are tried on a character preview, and the tooltip that describes a
 * look. Clicks on tabs and items are dispatched to the store and come back as a new preview state,
 * from which OnStateChanges refreshes the child widgets. The internal state remembers whether the
 * screen was open and which tab was selected, which decides when the slots are animated in.
 * Previewed looks are turned into customization events on the way out, in Back.
 */
#include "client/loadout/customization_screen.h"

#include "battle/render/hud/widgets/preview_widget.h"
#include "client/inventory/container_screens.h"
#include "client/loadout/preview_customization_utils.h"
#include "model/screens/notification_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/async/waits.h"
#include "ui/images/preview_provider.h"

namespace Orvane::Client::Loadout {

using Rules::CustomizationType;
using Rules::ScreenType;

// The callbacks go into the children's init state once, while OnStateChanges later passes them
// just the data that varies.
void CustomizationRootUIComponent::OnCreate() {
    tabsContainer->InitState().OnTabClick = {this, &CustomizationRootUIComponent::OnTabClick};
    groupsContainer->InitState().OnViewClick = {this, &CustomizationRootUIComponent::SelectItem};
    details->InitState().OnSexChanged = {this, &CustomizationRootUIComponent::OnSexChange};
    details->InitState().OnNameChange = {this, &CustomizationRootUIComponent::OnNameChange};
}

void CustomizationRootUIComponent::OnDefined() {
    // These types are listed together when no single type is selected.
    defaultTypes = CustomizationTypeList{CustomizationType::Head, CustomizationType::Suit, CustomizationType::Backpack};
    tabs = CustomizationTypeList(tabsOrder);
    // One shared object carries the providers to both the groups and the details, so it is filled
    // here, before the first state change hands it on.
    visuals = MakeRef<CustomizationVisuals>();
    visuals->LocalizationProvider = Ref<Configuration::ILocalizationProvider>(localizationProvider);
    visuals->RarityProvider = Ref<Rules::RarityProvider>(rarityProvider);
    visuals->UnitCustomizationProvider = Ref<Battle::UnitCustomizationProvider>(unitCustomizationProvider);
    visuals->VisualRegistry = Ref<Battle::UnitCustomizationVisualRegistry>(unitCustomizationVisualRegistry);
    visuals->NotifiersProvider = Handle<Notifiers::ActiveNotifiersProvider>(activeNotifiersProvider);
    if (previewComponent) {
        UpdateComponent(previewComponent)->Input = Ref<UI::IScreenInput>(screenInput);
    }
}

void CustomizationRootUIComponent::OnStateChanges() {
    const bool active = currentState.ScreenState->ActiveScreen == ScreenType::Customization;
    if (active) {
        PreloadLooks();
        const CustomizationType selectedType = currentState.PreviewCustomizationState->SelectedType;
        {
            const auto edit = UpdateInternalState();
            // Both comparisons need the previous values: IsActive is still false on the change
            // that opens the screen, as it is updated at the end of this method. Opening and
            // switching tabs therefore animate the slots, while trying on a look in the same tab
            // does not.
            edit->IsAnimated = !internalState.IsActive || selectedType != internalState.SelectedType;
            edit->SelectedType = selectedType;
        }
        UpdateComponent(groupsContainer,
                        {.SelectedTypes = selectedType == CustomizationType::None ? defaultTypes
                                                                                  : CustomizationTypeList{selectedType},
                         .CustomizationState = currentState.CustomizationState,
                         .PreviewCustomizationState = currentState.PreviewCustomizationState,
                         .Visuals = visuals});
        UpdateComponent(details, {.PlayerState = currentState.PlayerState,
                                  .CustomizationState = currentState.CustomizationState,
                                  .PreviewCustomizationState = currentState.PreviewCustomizationState,
                                  .Visuals = visuals});
        UpdateComponent(
            tabsContainer,
            {.SelectedType = selectedType, .CustomizationTypes = tabs, .ScreenState = currentState.ScreenState});
    }
    // What follows belongs to opening and closing alone; the child updates above run on each
    // change while the screen is open.
    if (internalState.IsActive == active) {
        return;
    }
    if (previewComponent) {
        UpdateComponent(previewComponent, {.IsActive = active,
                                           .Input = Ref<UI::IScreenInput>(screenInput),
                                           .PreviewCamera = previewProvider->PreviewCamera,
                                           .RootRect = previewProvider->RootRect});
    }
    // The same calls serve both directions: active as true makes this screen the preview target
    // and the target of the back action, and false withdraws it from both.
    previewProvider->SetPreviewTarget(active, Handle<Component>(this));
    UpdateInternalState()->IsActive = active;
    Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
}

// Runs on each state change while the screen is open, so after a change of sex the looks are added
// again with the new sex first. Backpacks are not included.
void CustomizationRootUIComponent::PreloadLooks() const {
    if (!preloader) {
        return;
    }
    // Without a player state the male figure goes first; both are added in either case.
    const State::Sex sex = currentState.PlayerState ? currentState.PlayerState->Sex : State::Sex::Male;
    const State::Sex other = sex == State::Sex::Male ? State::Sex::Female : State::Sex::Male;
    for (const State::Sex figure : {sex, other}) {
        for (const CustomizationType type : {CustomizationType::Head, CustomizationType::Suit}) {
            for (const Core::UnitCustomizationId id : unitCustomizationProvider->GetIdsByType(type)) {
                preloader->Add(id, figure);
            }
        }
    }
    preloader->PreloadAsync();
}

void CustomizationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (internalState.IsActive && internalState.IsAnimated) {
        // The flag is cleared before the animation starts, so that another render does not restart
        // it.
        UpdateInternalState()->IsAnimated = false;
        Animate();
    }
}

void CustomizationRootUIComponent::Animate() {
    // Routines left from an earlier run may still be waiting, and would show slots in the middle
    // of the new sequence.
    for (const Routine& routine : showRoutines) {
        routine.Stop();
    }
    showRoutines.clear();
    if (showTimeline) {
        showTimeline->Restart();
    }
    // The delay runs on across groups instead of restarting in each. With the default step of 0.1
    // s and three slots in the first group, these start at 0, 0.1 and 0.2 s, and the second group
    // begins at 0.3 s.
    float slotDelay = 0;
    for (CustomizationSlotsContainerUIComponent& group : groupsContainer->Groups()) {
        for (CustomizationSlotUIComponent& slot : group.Slots()) {
            showRoutines.push_back(ShowSlotAsync(Handle<CustomizationSlotUIComponent>(&slot), slotDelay));
            slotDelay += delay;
        }
    }
}

Routine CustomizationRootUIComponent::ShowSlotAsync(Handle<CustomizationSlotUIComponent> slot, float slotDelay) {
    // Hiding comes before the wait, so a slot late in the sequence is not seen ahead of its turn.
    slot->HideForShow();
    co_await Delay(slotDelay);
    // The slot may have gone during the wait, so the handle is tested again.
    if (slot) {
        slot->PlayShow();
    }
}

// Nothing is switched here: the selected type returns through the preview state, and
// OnStateChanges then updates the tabs and groups.
void CustomizationRootUIComponent::OnTabClick(CustomizationType type) {
    store->Dispatch(Model::PreviewCustomizationSelectedTypeChangedEvent{.SelectedType = type});
}

void CustomizationRootUIComponent::SelectItem(Core::UnitCustomizationId id) {
    const Rules::CustomizationPreset& preview = currentState.PreviewCustomizationState->CustomizationPreset;
    // Picking the look already previewed takes it off. With head 7 previewed, a click on 7 selects
    // the empty id, and a click on 9 selects 9.
    const auto picked = [id](Core::UnitCustomizationId previewed) {
        return previewed == id ? Core::UnitCustomizationId{} : id;
    };
    switch (unitCustomizationProvider->GetTypeById(id)) {
    case CustomizationType::Head:
        store->Dispatch(Model::PreviewCustomizationHeadSelectedEvent{{.Id = picked(preview.HeadId)}});
        break;
    case CustomizationType::Suit:
        store->Dispatch(Model::PreviewCustomizationSuitSelectedEvent{{.Id = picked(preview.SuitId)}});
        break;
    case CustomizationType::Backpack:
        store->Dispatch(Model::PreviewCustomizationBackpackSelectedEvent{{.Id = picked(preview.BackpackId)}});
        break;
    case CustomizationType::None:
        break;
    }
}

// The sex bypasses the preview state and is dispatched at once, so Back has nothing to store for
// it.
void CustomizationRootUIComponent::OnSexChange(State::Sex sex) {
    store->Dispatch(State::SexChangedEvent{.Sex = sex});
}

void CustomizationRootUIComponent::OnNameChange() {
    // This just opens the name change notification; the new name is not handled here.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ChangeName});
}

// No question is put to the player. The preview is compared with the stored customization, and the
// resulting events are dispatched in one batch, or not at all when the helper reports none.
void CustomizationRootUIComponent::AskChangeCustomization() {
    StoreEvents events;
    if (PreviewCustomizationUtils::TryGetCustomizationUpdateEvents(
            currentState.PreviewCustomizationState->CustomizationPreset, *currentState.CustomizationState, events)) {
        store->Dispatch(std::move(events));
    }
}

void CustomizationRootUIComponent::Back() {
    // The looks are stored before either way out, so returning to the presets and closing the
    // screen both keep them.
    AskChangeCustomization();
    if (currentState.PreviewCustomizationState->IsReturnToPreset) {
        ShowPresetScreen(*store);
    } else {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    }
}

void CustomizationInfoTooltipNotificationRootUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    edit->TooltipData =
        UI::InfoTooltipNotificationUtils::GetTooltipData<CustomizationTooltipData>(*currentState.InfoTooltipState);
    // IsActive follows from the pointer, so OnRender can use TooltipData whenever the flag is set.
    // A tooltip that yields no customization data leaves this one hidden.
    edit->IsActive = static_cast<bool>(edit->TooltipData);
}

void CustomizationInfoTooltipNotificationRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    // There is no tooltip data while inactive, so the registry lookup below must not be reached.
    if (!internalState.IsActive) {
        return;
    }
    const Battle::UnitCustomizationVisualEntry& entry =
        unitCustomizationVisualRegistry->Get(internalState.TooltipData->UnitCustomizationId);
    icon->SetReference(entry.Icon);
    nameText->SetText(localizationProvider->GetLocalizedString(entry.NameStringId));
    descriptionText->SetText(localizationProvider->GetLocalizedString(entry.DescriptionStringId));
}

} // namespace Orvane::Client::Loadout
