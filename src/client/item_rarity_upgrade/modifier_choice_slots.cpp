/*
 * Turns a list of modifiers into clickable slots and plays their entrance. The container filters
 * the list, works out which slots are selected or locked, and pushes a complete state into one
 * view per remaining modifier. Each slot renders that state, hands its range text to a child
 * component and sends clicks back through the callbacks it was given. The container passes those
 * clicks on to its own owner, so the selection changes when new state arrives from above and not
 * in the click itself. Whether the description is open is the slot's own internal state.
 */
#include "client/item_rarity_upgrade/modifier_choice_slots.h"

#include "battle/render/presentation/presentation_registries.h"
#include "client/items/item_modifier_texts.h"
#include "configuration/localization/localization_provider.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/async/waits.h"
#include "platform/base/exception.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "ui/input/screen_input.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemRarityUpgrade {

void ModifierValueUIComponent::OnRender() {
    descriptionText->SetText(currentState.ValueDescription);
}

void ChangeModifierUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, &ChangeModifierUIComponent::OnButtonClicked);
    lockedButton->OnClick.Subscribe(this, &ChangeModifierUIComponent::OnLockedButtonClicked);
    // The description parts are optional: a slot without this button works the same, but has no
    // click that opens a description.
    if (descriptionButton) {
        descriptionButton->OnClick.Subscribe(this, [this] { ChangeDescriptionViewState(true); });
    }
}

void ChangeModifierUIComponent::OnEnabled() {
    // Recorded before the entrance starts, so that `OnRender` finds the same id and does not start
    // a second entrance for it.
    shownModifierId = currentState.ItemModifierId;
    showSequence.Stop();
    showSequence = ShowSequence();
}

void ChangeModifierUIComponent::OnDisabled() {
    // An open description does not survive disabling, so the slot comes back with it closed.
    internalState.IsDescriptionActive = false;
}

void ChangeModifierUIComponent::OnStateChanges() {
    UpdateComponent(modifierValueUIComponent)->ValueDescription =
        currentState.ItemModifierProvider->GetModifierValueDescription(currentState.ItemModifierId);
}

void ChangeModifierUIComponent::OnRender() {
    // Two reasons switch a slot off: another slot is locked in, or the required items are missing.
    // Both put `lockedButton` in place of the normal click, but only the first shows the lock icon
    // and hides the check mark's root.
    const bool off = currentState.IsLocked || currentState.InActive;
    button->SetInteractable(!off);
    lockedButton->Owner().SetActive(off);
    lockedIcon->SetActive(currentState.IsLocked);
    checkRootToggler->SetVisible(!currentState.IsLocked);
    root->SetAlpha(off ? 0.5f : 1.0f);

    labelText->Owner().SetActive(!currentState.HideLabelText);
    if (!currentState.HideLabelText) {
        labelText->SetText(currentState.LocalizationProvider->GetLocalizedString(
            currentState.IsCurrent ? currentModifierId : nextModifierId));
    }
    const Battle::ItemInfoAttribute& attribute = currentState.ItemInfoAttribute;
    modifierDescriptionText->SetText(attribute.Text);
    background->SetColor(attribute.BackgroundColor);
    glowBorder->SetColor(currentState.GlowColor);
    // The glow marks candidates that can still be picked as a change, so neither the selected slot
    // nor the current modifier has it.
    glowBorder->Owner().SetActive(!currentState.IsSelected && !currentState.IsCurrent);
    border->SetColor(currentState.IsSelected ? selectedColor : attribute.BackgroundColor);
    checkToggler->SetVisible(currentState.IsSelected);
    if (modifierDescriptionRoot) {
        modifierDescriptionRoot->SetActive(internalState.IsDescriptionActive);
    }

    // A view is reused when the list changes, so a new modifier can arrive without `OnEnabled`.
    // Comparing ids replays the entrance for a new modifier, but not when just the selection or
    // the lock changes.
    if (IsSwitchedOn() && shownModifierId != currentState.ItemModifierId) {
        shownModifierId = currentState.ItemModifierId;
        // The old sequence may still be waiting in its delay; left running, it would start the
        // timeline in the middle of the new entrance.
        showSequence.Stop();
        showSequence = ShowSequence();
    }
}

// The current modifier and locked slots show at once; the candidates enter one after another.
Routine ChangeModifierUIComponent::ShowSequence() {
    if (!Inited() || !playableDirector) {
        co_return;
    }
    // Rewinds and evaluates at once, so that a candidate holds the first frame of its entrance
    // during the delay instead of its finished look.
    playableDirector->Stop();
    playableDirector->SetTime(0);
    playableDirector->Evaluate();
    if (!currentState.IsCurrent && !currentState.IsLocked && currentState.IsAnimated) {
        // The delay grows with the index in the full list: at 0.1, index 1 waits 0.1 and index 3
        // waits 0.3. A modifier left out of the view therefore leaves a pause in the row.
        co_await Delay(initialDelay * static_cast<float>(currentState.Index));
        playableDirector->Play();
        co_return;
    }
    // Jumps to the end and evaluates without playing, which gives the finished look in one step.
    // Slots that are not animated also end here.
    playableDirector->SetTime(playableDirector->Duration());
    playableDirector->Evaluate();
}

void ChangeModifierUIComponent::ChangeDescriptionViewState(bool isActive) {
    UpdateInternalState()->IsDescriptionActive = isActive;
}

void ChangeModifierUIComponent::OnLateFrame() {
    // The cheap flag is tested first, and the rectangle and the input are checked before they are
    // dereferenced. A press inside the rectangle leaves the description open.
    if (internalState.IsDescriptionActive && modifierDescriptionRect && currentState.ScreenInput &&
        UI::ScreenInputUtils::IsPressedOutsideWindow(*currentState.ScreenInput, *modifierDescriptionRect)) {
        ChangeDescriptionViewState(false);
    }
}

void ChangeModifierUIComponent::OnButtonClicked() {
    // Reports the list index from the state and not the position of the view; the two differ once
    // a modifier has been filtered out.
    currentState.OnItemClick(currentState.Index);
}

void ChangeModifierUIComponent::OnLockedButtonClicked() {
    currentState.OnLockedItemClick();
}

void ChangeModifierContainerUIComponent::OnCreate() {
    // `clear` keeps a vector's capacity, so refills up to `MaxModifiers` entries do not allocate
    // for the vector again.
    modifierInfos.reserve(State::MaxModifiers);
}

void ChangeModifierContainerUIComponent::OnStateChanges() {
    std::vector<ItemModifierInfo>& infos = modifierInfos;
    infos.clear();
    // -1 stands for no lock; the two slot checks below test for `>= 0` before they compare
    // indexes.
    const int locked = currentState.LockedModifierIndex.value_or(-1);
    for (std::size_t position = 0; position < currentState.Modifiers.size(); ++position) {
        // The index is narrowed to eight bits, so the list must not exceed 256 entries or indexes
        // would repeat.
        const auto index = static_cast<std::uint8_t>(position);
        const State::Modifier& modifier = currentState.Modifiers.Elements()[position];
        const Battle::ItemModifierVisualEntry* visual = currentState.ItemModifierVisualRegistry->TryGet(modifier.Id);
        if (!visual || visual->Unique) {
            continue;
        }
        const Color glow = currentState.RarityProvider->GetVisualByTypeOrDefault(visual->RarityType).GlowColor;
        Battle::ItemInfoAttribute attribute;
        // A modifier that has a visual entry must also have a text. A failure throws before the
        // views are touched, so they keep their earlier content.
        if (!currentState.ItemModifierVisualInfoProvider->TryGetItemModifierInfoAttribute(
                modifier, locked == index, *currentState.LocalizationProvider, attribute)) {
            throw NotSupportedException("Could not visualize {0}", modifier.ToString());
        }
        infos.push_back(
            {.Index = index, .ItemModifierId = modifier.Id, .ItemInfoAttribute = attribute, .GlowColor = glow});
    }

    // Views are numbered without gaps while `Index` keeps the place in the list. With three
    // modifiers and a unique one at position 1, two views are made, and the second carries index
    // 2.
    GetOrCreateItemViews(static_cast<int>(infos.size()));
    for (std::size_t slot = 0; slot < infos.size(); ++slot) {
        const ItemModifierInfo& info = infos[slot];
        // Index 0 is the modifier the item has now. `HaveRequiredItems` is optional and an empty
        // value does not equal `false`, so slots go inactive only when it is explicitly false.
        UpdateComponent(views[static_cast<int>(slot)],
                        {.Index = info.Index,
                         .ItemModifierId = info.ItemModifierId,
                         .ItemInfoAttribute = info.ItemInfoAttribute,
                         .GlowColor = info.GlowColor,
                         .IsSelected = IsSlotSelected(info.Index, locked),
                         .IsCurrent = info.Index == 0,
                         .HideLabelText = currentState.HideLabelText,
                         .IsLocked = IsSlotLocked(info.Index, locked),
                         .InActive = currentState.HaveRequiredItems == false,
                         .IsAnimated = currentState.IsAnimated,
                         .OnItemClick = {this, &ChangeModifierContainerUIComponent::OnItemClick},
                         .OnLockedItemClick = {this, &ChangeModifierContainerUIComponent::OnLockedItemClick},
                         .ScreenInput = currentState.ScreenInput,
                         .ItemModifierProvider = currentState.ItemModifierProvider,
                         .LocalizationProvider = currentState.LocalizationProvider});
    }
}

bool ChangeModifierContainerUIComponent::IsSlotSelected(int slotIndex, int lockedSlotIndex) const {
    // Missing items outrank a lock: no slot is marked as selected then, not even the locked one.
    if (currentState.HaveRequiredItems == false) {
        return false;
    }
    // A lock replaces the player's selection: with a lock on 2 and `SelectedItemIndex` 1, slot 2
    // is marked.
    if (lockedSlotIndex >= 0) {
        return slotIndex == lockedSlotIndex;
    }
    return slotIndex == currentState.SelectedItemIndex;
}

bool ChangeModifierContainerUIComponent::IsSlotLocked(int slotIndex, int lockedSlotIndex) {
    // With a lock on 2, slots 0 and 1 are locked and 2 stays open; with -1 none is.
    return lockedSlotIndex >= 0 && slotIndex != lockedSlotIndex;
}

void ChangeModifierContainerUIComponent::OnItemClick(std::uint8_t index) {
    currentState.OnItemClick(index);
}

void ChangeModifierContainerUIComponent::OnLockedItemClick() {
    currentState.OnLockedItemClick();
}

} // namespace Orvane::Client::ItemRarityUpgrade
