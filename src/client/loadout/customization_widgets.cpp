/*
 * Fills and draws the widgets that show a player's looks: tabs, groups of slots, the slots with
 * their pictures, and the side panel. Data goes down: the groups container feeds the slots
 * containers, these feed their slots, and a slot feeds its preview, each in OnStateChanges. Taps
 * go back up the same chain as callbacks that read currentState when they fire. What is tried on,
 * worn or unlocked is read from snapshots, so a tap changes nothing here by itself.
 */
#include "client/loadout/customization_widgets.h"

#include "battle/render/units/customization/customization_visual_utils.h"
#include "client/class_selection/class_selection_screen.h"
#include "client/common/tabs.h"
#include "client/loadout/preview_customization_utils.h"
#include "client/notifiers/notifiers.h"
#include "platform/animation/timeline_player.h"

namespace Orvane::Client::Loadout {

using Rules::CustomizationType;

void GoodsPackCustomizationPreviewUIComponent::OnStateChanges() {
    // The id is recorded only once both registries are there, so an id that comes before them is
    // looked up on a later state change instead of passing for done.
    const Core::UnitCustomizationId id = currentState.UnitCustomizationId;
    if (id == internalState.UnitCustomizationId || !currentState.UnitCustomizationVisualRegistry ||
        !currentState.RarityProvider) {
        return;
    }
    const Battle::UnitCustomizationVisualEntry& entry = currentState.UnitCustomizationVisualRegistry->Get(id);
    const auto edit = UpdateInternalState();
    edit->UnitCustomizationId = id;
    // Both pointers are set in the same edit, which is why OnRender tests only the first of them.
    // They point at what the registries returned by reference and own nothing.
    edit->UnitCustomizationVisualEntry = &entry;
    edit->RarityVisualEntry = &currentState.RarityProvider->GetVisualByTypeOrDefault(entry.RarityType);
}

void GoodsPackCustomizationPreviewUIComponent::OnRender() {
    if (!internalState.UnitCustomizationVisualEntry) {
        return;
    }
    icon->SetReference(internalState.UnitCustomizationVisualEntry->Icon);
    rarityBackground->SetColor(internalState.RarityVisualEntry->BackgroundColor);
}

void CustomizationSlotUIComponent::OnCreate() {
    // The id is read when the tap comes, not when the handler is subscribed, so a slot view that
    // was given another look reports the one it holds now.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.UnitCustomizationId); });
}

void CustomizationSlotUIComponent::OnStateChanges() {
    const CustomizationVisuals* visuals = currentState.Visuals.Get();
    if (notifierUIComponent && visuals && visuals->NotifiersProvider) {
        UpdateComponent(notifierUIComponent)->IsActive = visuals->NotifiersProvider->IsNotifierActive(
            customizationElementId, static_cast<std::int64_t>(currentState.UnitCustomizationId.Value));
    }
    // Only the notifier and the preview need the visuals; the markers and the border in OnRender
    // follow the slot's own flags even while the visuals are missing.
    if (visuals) {
        UpdateComponent(preview, {.UnitCustomizationId = currentState.UnitCustomizationId,
                                  .RarityProvider = visuals->RarityProvider,
                                  .UnitCustomizationVisualRegistry = visuals->VisualRegistry});
    }
}

void CustomizationSlotUIComponent::OnRender() {
    equippedMarker->SetActive(currentState.IsEquipped);
    lockedRoot->SetActive(!currentState.IsUnlocked);
    if (selectionBorder) {
        // With the header's default alphas the border goes from 0.25 to 1 on selection, so an
        // unselected slot has it dimmed, not hidden.
        selectionBorder->SetAlpha(currentState.IsSelected ? selectedBorderAlpha : defaultBorderAlpha);
    }
}

void CustomizationSlotUIComponent::HideForShow() const {
    if (rootGroup) {
        rootGroup->SetAlpha(0);
    }
}

void CustomizationSlotUIComponent::PlayShow() const {
    // With a timeline, raising the alpha that HideForShow set to 0 is left to the timeline; the
    // alpha is set directly only where there is none.
    if (showTimeline) {
        showTimeline->Restart();
    } else if (rootGroup) {
        rootGroup->SetAlpha(1);
    }
}

void CustomizationSlotsContainerUIComponent::OnStateChanges() {
    const CustomizationSlotsContainerCurrentState& state = currentState;
    // All three are dereferenced below, so the slots stay as they were until the last of them has
    // arrived.
    if (!state.Visuals || !state.CustomizationState || !state.PreviewCustomizationState) {
        return;
    }
    const std::vector<Core::UnitCustomizationId>& ids =
        state.Visuals->UnitCustomizationProvider->GetIdsByType(state.SelectedType);
    // The loop runs over the views but indexes ids, so it relies on this call leaving no more
    // views than ids: with 12 ids, the last view is 11 and takes ids[11].
    GetOrCreateItemViews(CountOf(ids));
    for (int index = 0; index < views.Count(); ++index) {
        const Core::UnitCustomizationId id = ids[static_cast<std::size_t>(index)];
        // IsSelected is worked out from the looks tried on and IsEquipped from those worn, so a
        // slot can be either, both or neither. The unlock test takes the id alone, without the
        // kind.
        UpdateComponent(
            views[index],
            {.IsSelected =
                 PreviewCustomizationUtils::IsSelected(*state.PreviewCustomizationState, id, state.SelectedType),
             .IsEquipped = Battle::CustomizationUtils::IsUsed(*state.CustomizationState, id, state.SelectedType),
             .IsUnlocked = Battle::CustomizationUtils::IsUnlock(*state.CustomizationState, id),
             .UnitCustomizationId = id,
             .OnClick = {this, [this](Core::UnitCustomizationId clicked) { currentState.OnViewClick(clicked); }},
             .Visuals = state.Visuals});
    }
}

void CustomizationSlotsContainerUIComponent::OnRender() {
    if (!headerText || !currentState.Visuals) {
        return;
    }
    Core::UILocalizationId label;
    switch (currentState.SelectedType) {
    case CustomizationType::Head:
        label = headLabelId;
        break;
    case CustomizationType::Suit:
        label = suitLabelId;
        break;
    case CustomizationType::Backpack:
        label = backpackLabelId;
        break;
    case CustomizationType::None:
        // None picks no label, so the default id is what the lookup below receives.
        break;
    }
    headerText->SetText(currentState.Visuals->LocalizationProvider->GetLocalizedString(label));
}

void CustomizationGroupsContainerUIComponent::OnStateChanges() {
    const CustomizationGroupsContainerCurrentState& state = currentState;
    GetOrCreateItemViews(state.SelectedTypes.Count());
    for (int index = 0; index < views.Count(); ++index) {
        // The snapshots and the visuals are passed on untested, since each slots container checks
        // them before use.
        UpdateComponent(
            views[index],
            {.SelectedType = state.SelectedTypes[index],
             .OnViewClick = {this, [this](Core::UnitCustomizationId clicked) { currentState.OnViewClick(clicked); }},
             .CustomizationState = state.CustomizationState,
             .PreviewCustomizationState = state.PreviewCustomizationState,
             .Visuals = state.Visuals});
    }
}

const AssetReference& CustomizationTypeTabsContainerUIComponent::IconOf(CustomizationType type) const {
    switch (type) {
    case CustomizationType::Head:
        return headIcon;
    case CustomizationType::Suit:
        return suitIcon;
    case CustomizationType::Backpack:
        return backpackIcon;
    case CustomizationType::None:
        break;
    }
    // Reached for None and for a value that no case above names.
    return defaultIcon;
}

void CustomizationTypeTabsContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.CustomizationTypes.Count());
    for (int index = 0; index < views.Count(); ++index) {
        const CustomizationType type = currentState.CustomizationTypes[index];
        // The type is captured by value, so each tab keeps its own, while OnTabClick is read from
        // the state at the tap.
        UpdateComponent(views[index], {.IsSelected = type == currentState.SelectedType,
                                       .IsCustomIcon = true,
                                       .HasNotifier = false,
                                       .CustomIcon = IconOf(type),
                                       .OnClick = {this, [this, type] { currentState.OnTabClick(type); }}});
    }
}

void CustomizationInfoUIComponent::OnRender() {
    if (!currentState.Visuals || !currentState.CustomizationState) {
        return;
    }
    const Core::UnitCustomizationId id = currentState.UnitCustomizationId;
    const Battle::UnitCustomizationVisualEntry* entry = currentState.Visuals->VisualRegistry->TryGet(id);
    // The toggler has to be set before the early return, or an id without an entry would leave the
    // previous look on show.
    toggler->SetVisible(entry != nullptr);
    if (!entry) {
        return;
    }
    // The empty slot, 0, is the player's own look, which no one has to unlock.
    const bool isUnlocked = id.Value == 0 || Battle::CustomizationUtils::IsUnlock(*currentState.CustomizationState, id);
    const Configuration::ILocalizationProvider& texts = *currentState.Visuals->LocalizationProvider;
    lockRoot->SetActive(!isUnlocked);
    nameText->SetText(texts.GetLocalizedString(entry->NameStringId));
    descriptionText->SetText(
        texts.GetLocalizedString(isUnlocked ? entry->DescriptionStringId : entry->SourceInfoStringId));
}

void CustomizationDetailsUIComponent::OnCreate() {
    // Both buttons are optional and lead to the same callback, so a layout may have either, both
    // or neither.
    for (const Handle<Canvas::Button>& button : {nameChangeButton, nameChangeSectionButton}) {
        if (button) {
            button->OnClick.Subscribe(this, [this] { currentState.OnNameChange(); });
        }
    }
}

void CustomizationDetailsUIComponent::UpdateInfo(const Handle<CustomizationInfoUIComponent>& info,
                                                 Core::UnitCustomizationId id) {
    UpdateComponent(info, {.UnitCustomizationId = id,
                           .PreviewCustomizationState = currentState.PreviewCustomizationState,
                           .CustomizationState = currentState.CustomizationState,
                           .Visuals = currentState.Visuals});
}

void CustomizationDetailsUIComponent::OnStateChanges() {
    // Only what is dereferenced here is tested. Visuals and CustomizationState may still be empty,
    // and the info widgets check those in their own OnRender.
    if (!currentState.PreviewCustomizationState || !currentState.PlayerState) {
        return;
    }
    const Rules::CustomizationPreset& preview = currentState.PreviewCustomizationState->CustomizationPreset;
    UpdateInfo(headInfo, preview.HeadId);
    UpdateInfo(suitInfo, preview.SuitId);
    UpdateInfo(backpackInfo, preview.BackpackId);
    // A choice of sex goes up through OnSexChanged, and the sex handed down here changes only once
    // PlayerState does.
    UpdateComponent(selectionUIComponent,
                    {.SelectedSex = currentState.PlayerState->Sex,
                     .OnSexChanged = {this, [this](State::Sex sex) { currentState.OnSexChanged(sex); }}});
}

void CustomizationDetailsUIComponent::OnRender() {
    if (nameText && currentState.PlayerState) {
        nameText->SetText(currentState.PlayerState->Name);
    }
}

} // namespace Orvane::Client::Loadout
