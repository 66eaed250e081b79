/*
 * Draws the diary tabs and passes a press on one up to the owner. DiaryTabsUIComponent hands the
 * shared state and a diary id to each bound tab, which looks up its entries when that id changes
 * and draws itself from both states. A press changes nothing here: the highlight moves only when
 * the owner sends back a new SelectedDiaryId.
 */
#include "client/diary/diary_tabs.h"

#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/scene_object.h"
#include "ui/core/ui_component_core.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Diary {

void DiaryTabUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, &DiaryTabUIComponent::OnClick);
}

void DiaryTabUIComponent::OnStateChanges() {
    // The entries depend on the diary id alone, so they are looked up again only when it changes.
    if (!currentState.Context || currentState.CurrentDiaryId == internalState.DiaryId) {
        return;
    }
    const DiaryContext& context = *currentState.Context;
    const auto edit = UpdateInternalState();
    edit->DiaryId = currentState.CurrentDiaryId;
    edit->DiaryEntry = context.DiaryRegistry->TryGet(currentState.CurrentDiaryId);
    // Keeps the address of the returned entry, which must therefore outlive this state.
    edit->FractionVisualEntry = &context.FractionOf(currentState.CurrentDiaryId);
}

// A new diary shows only the "new" mark until it is selected once, and then the mark of its rewards.
void DiaryTabUIComponent::OnRender() {
    const Core::DiaryId diaryId = internalState.DiaryId;
    const State::DiariesState& diaries = *currentState.DiariesState;
    const bool isSelected = diaryId == currentState.SelectedDiaryId;
    // A diary counts as unlocked once it has progress, even if nothing in it is done yet.
    const bool unlocked = State::TryGetDiaryProgress(diaries, diaryId) != nullptr;
    button->SetInteractable(unlocked && !isSelected);
    if (const Battle::FractionVisualEntry* fraction = internalState.FractionVisualEntry) {
        icon->SetReference(!unlocked                             ? fraction->LockIcon
                           : State::HasPremium(diaries, diaryId) ? fraction->ReputationIconWithPremiumReference
                                                                 : fraction->ReputationIconReference);
    }
    canvasGroup->SetAlpha(unlocked ? 1.0f : 0.5f);
    const Notifiers::ActiveNotifiersProvider* notifiers = currentState.ActiveNotifiersProvider.Get();
    // The section is shared by the diaries, and the id picks out this one's mark. Without a
    // provider both marks stay off.
    const bool isNew = notifiers && notifiers->IsNotifierActive(newDiarySectionId, diaryId.Value);
    const bool hasRewards = notifiers && internalState.DiaryEntry &&
                            notifiers->IsNotifierActive(internalState.DiaryEntry->NotifierSectionId);
    UI::UpdateComponent(newNotifierUIComponent)->IsActive = isNew;
    UI::UpdateComponent(notifierUIComponent)->IsActive = !isNew && hasRewards;
    trackingIndicator->SetActive(diaryId == currentState.DiariesTrackingState->DiaryId);
}

void DiaryTabsUIComponent::OnStateChanges() {
    Handle<Canvas::RectTransform> selected;
    for (const TabToDiary& pair : tabToDiaries) {
        UI::UpdateComponent(pair.Tab, {.SelectedDiaryId = currentState.SelectedDiaryId,
                                       .CurrentDiaryId = pair.DiaryId,
                                       .OnTabClick = {this, &DiaryTabsUIComponent::OnTabClick},
                                       .DiariesState = currentState.DiariesState,
                                       .DiariesTrackingState = currentState.DiariesTrackingState,
                                       .ActiveNotifiersProvider = currentState.ActiveNotifiersProvider,
                                       .Context = currentState.Context});
        // The first matching tab wins if a diary is bound twice. If none matches, the selection
        // gets an empty handle as its target.
        if (!selected && pair.DiaryId == currentState.SelectedDiaryId) {
            selected = pair.Tab->RectTransform();
        }
    }
    UI::UpdateComponent(tabsSelectionUIComponent)->TargetRect = selected;
}

} // namespace Orvane::Client::Diary
