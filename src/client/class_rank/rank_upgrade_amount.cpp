/*
 * Runs the window in which the player chooses how many items of one stack to give to the selected
 * class. On opening, Initialise works out the class's figures, the worth of one item and the
 * largest useful amount, and keeps them in the internal state. UpdateView then redraws the slider,
 * progress bar, preview and count from those figures, both on state changes while the window is
 * open and on each slider move. OnApply hands the chosen part of the stack to the service and
 * closes the window, while Back closes it without picking.
 */
#include "client/class_rank/rank_upgrade_amount.h"

#include "client/class_rank/rank_upgrade_widgets.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "configuration/localization/localization_provider.h"
#include "model/class_rank/class_rank_upgrade_service_interface.h"
#include "model/class_rank/class_rank_upgrade_state.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_utils.h"
#include "rules/client_core/item_visual_registry.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_state.h"
#include "ui/notifications/notification_root.h"
#include "ui/progress/slider_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassRank {

using Rules::NotificationType;

void ClassRankUpgradeSelectionNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &ClassRankUpgradeSelectionNotificationRootUIComponent::Back);
    backgroundButton->OnClick.Subscribe(this, &ClassRankUpgradeSelectionNotificationRootUIComponent::Back);
    applyButton->OnClick.Subscribe(this, &ClassRankUpgradeSelectionNotificationRootUIComponent::OnApply);
    // Bound once here; UpdateView later edits just the slider's value and its bounds.
    slider->InitState().OnChange = {this, &ClassRankUpgradeSelectionNotificationRootUIComponent::OnSliderChange};
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void ClassRankUpgradeSelectionNotificationRootUIComponent::OnStateChanges() {
    const bool wasActive = internalState.IsActive;
    UpdateInternalState()->IsActive = UI::NotificationRoot::Follow(this, currentState.NotificationState,
                                                                   NotificationType::ClassRankUpgradeSelection, *store);
    // Initialise runs on the opening pass alone. Running it on later state changes would put the
    // slider back to the maximum and lose the amount the player has set.
    if (internalState.IsActive && !wasActive) {
        Initialise();
    }
    if (internalState.IsActive) {
        UpdateView();
    }
}

void ClassRankUpgradeSelectionNotificationRootUIComponent::Initialise() {
    const ClassRankScreenRegistries& registries = *this->registries;
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    const State::PlayerClassProgressState& progress = *currentState.PlayerClassProgressState;
    const Model::ClassRankUpgradeState* selection = currentState.ClassRankUpgradeState.State.Get();
    const Core::ClassId classId = currentState.ClassUpgradesState->SelectedClass;
    const int rank = Rules::ClassUtils::GetClassRank(classes, classId);
    const auto edit = UpdateInternalState();
    edit->ClassId = classId;
    edit->ClassRank = rank;
    edit->ClassLevel = Rules::ClassUtils::GetClassLevel(classes, classId);
    edit->ClassRankExperience = progress.ClassRankExperiences.GetOrDefault(classId);
    // What the earlier picks already add, without the stack now being chosen; UpdateView adds the
    // chosen amount on top.
    edit->CurrentDelta = ClassUpgradeUtils::CalculateClassRankUpgradeDelta(selection, classId, classes, progress,
                                                                           *registries.Experience, *registries.Classes);
    edit->SelectedItem = currentState.SelectionNotificationState->TargetItem.Item;
    const Rules::ItemVisualEntry* visual = registries.ItemVisuals->TryGet(edit->SelectedItem.Id);
    // A missing visual leaves an empty id, which OnRender turns into an empty name instead of a
    // lookup.
    edit->NameStringId = visual ? visual->GetByRank(edit->SelectedItem.Rank).NameStringId : Core::UILocalizationId();
    // A copy with a count of 1 gives the worth of a single item at the class's present rank, while
    // SelectedItem keeps the full stack count needed for the limit below.
    State::Item one = edit->SelectedItem;
    one.Count = 1;
    edit->SingleItemExperience = registries.Experience->CalculateOneItemExperience(one, rank);
    // Earlier picks are taken off first, so that they and this stack share one limit. If the next
    // rank needs 500 and the picks bring 200, the stack is measured against 300.
    const int needed =
        Rules::ClassUtils::GetExperienceToNextRank(classes, progress, classId, *registries.Classes) -
        ClassUpgradeUtils::CalculateClassRankUpgradeDonationExperience(selection, rank, *registries.Experience);
    edit->MaxSelectedItemsCount =
        ClassUpgradeUtils::GetMaxStackPick(needed, edit->SingleItemExperience, edit->SelectedItem.Count);
    // The slider starts at its upper end, so applying at once gives the largest useful amount.
    edit->SelectedAmount = edit->MaxSelectedItemsCount;
}

void ClassRankUpgradeSelectionNotificationRootUIComponent::UpdateView() {
    {
        const auto edit = UpdateComponent(slider);
        edit->CurrentValue = internalState.SelectedAmount;
        edit->MaxValue = internalState.MaxSelectedItemsCount;
        // The slider starts from one item; choosing nothing is done by closing the window.
        edit->MinValue = 1;
    }
    // Recomputed from the total rather than added to the last result, so moving the slider back
    // and forth does not pile up. With 200 from earlier picks and 3 items worth 40 each, the total
    // passed in is 320.
    const ClassRankUpgradeDelta delta = ClassUpgradeUtils::CalculateClassRankUpgradeDelta(
        internalState.ClassId, internalState.ClassRank, internalState.ClassRankExperience,
        internalState.CurrentDelta.ExperienceDelta + internalState.SelectedAmount * internalState.SingleItemExperience,
        *registries->Classes);
    UpdateComponent(progressComponent, {.ClassId = internalState.ClassId,
                                        .IsMaxRank = false,
                                        .ClassRank = internalState.ClassRank,
                                        .ClassLevel = internalState.ClassLevel,
                                        .CurrentExperience = internalState.ClassRankExperience,
                                        .ExperienceDelta = delta.ExperienceDelta,
                                        .Registries = registries,
                                        .PlayerState = currentState.PlayerState});
    // A local copy of the shared preview setup, filled in with this item. The stack in the
    // internal state keeps its own count, as it is needed again when the slider moves.
    ItemWidgets::ItemPreviewCurrentState preview = registries->Previews->Preview();
    State::Item shown = internalState.SelectedItem;
    shown.Count = static_cast<std::uint32_t>(internalState.SelectedAmount);
    preview.Item = shown;
    preview.IsCreatedItem = true;
    UpdateComponent(itemPreview, preview);
    countText->SetText(std::to_string(internalState.SelectedAmount));
}

void ClassRankUpgradeSelectionNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    nameText->SetText(internalState.NameStringId == Core::UILocalizationId()
                          ? std::string()
                          : registries->Texts->GetLocalizedString(internalState.NameStringId));
}

// Redraws directly, because the amount lives in the internal state and moving the slider changes
// nothing in the store.
void ClassRankUpgradeSelectionNotificationRootUIComponent::OnSliderChange(int value) {
    UpdateInternalState()->SelectedAmount = value;
    UpdateView();
}

// The window is still open, so the service picks the amount rather than asking again.
void ClassRankUpgradeSelectionNotificationRootUIComponent::OnApply() {
    State::Item stack = internalState.SelectedItem;
    stack.Count = static_cast<std::uint32_t>(internalState.SelectedAmount);
    service->SelectFuseItem(Rules::TargetItem::Stack(stack));
    // Closing has to follow the pick, since the service relies on finding the window open.
    Back();
}

// Also bound to the background, so a tap outside closes the window and leaves the picks as they
// were.
void ClassRankUpgradeSelectionNotificationRootUIComponent::Back() {
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

} // namespace Orvane::Client::ClassRank
