/*
 * Works out what the chosen stage of a diary looks like and shows it, along with the small buttons
 * that lead to its neighbours. A state pass looks up the diary when the diary changes and the
 * stage when either changes, but refreshes progress and collected flags each time. It passes the
 * results on to the stage buttons, notifiers and reward containers, while OnRender uses the
 * prepared state for the picture, texts and larger buttons. Clicks are forwarded to callbacks from
 * the owner, which decides what to select or collect.
 */
#include "client/diary/diary_stage_description.h"

#include <algorithm>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/diaries/diary_rewards.h"
#include "ui/core/ui_component_core.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Diary {

void DiaryStageButtonUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, &DiaryStageButtonUIComponent::OnPressed);
}

void DiaryStageButtonUIComponent::OnRender() {
    // IsActive shows or hides the whole object, whereas IsBlocked changes only its alpha.
    Owner().SetActive(currentState.IsActive);
    canvasGroup->SetAlpha(currentState.IsBlocked ? disableButtonAlpha : enableButtonAlpha);
}

// Both reward containers share OnReward, so taps on free and premium rewards reach the owner
// through the same callback.
void DiaryStageDescriptionUIComponent::OnCreate() {
    previousButton->InitState().OnClick = {this, &DiaryStageDescriptionUIComponent::OnPrevious};
    nextButton->InitState().OnClick = {this, &DiaryStageDescriptionUIComponent::OnNext};
    rewardsContainer->InitState().OnItemClick = {this, &DiaryStageDescriptionUIComponent::OnReward};
    premiumRewardsContainer->InitState().OnItemClick = {this, &DiaryStageDescriptionUIComponent::OnReward};
    collectStageRewardsButton->OnClick.Subscribe(this, &DiaryStageDescriptionUIComponent::OnCollect);
    collectAllRewardsButton->OnClick.Subscribe(this, &DiaryStageDescriptionUIComponent::OnCollectAll);
    trackingButton->OnClick.Subscribe(this, &DiaryStageDescriptionUIComponent::OnTracking);
}

void DiaryStageDescriptionUIComponent::OnStateChanges() {
    // Nothing can be looked up before the owner supplies a context. The diaries and tracking
    // snapshots below are read without a check of their own, so they have to be set along with it.
    if (!currentState.Context) {
        return;
    }
    const DiaryContext& context = *currentState.Context;
    const Core::DiaryId diaryId = currentState.SelectedDiaryId;
    const State::DiariesState& diaries = *currentState.Snapshots.DiariesState;
    if (diaryId != internalState.SelectedDiaryId) {
        const auto edit = UpdateInternalState();
        edit->SelectedDiaryId = diaryId;
        edit->DiaryEntry = context.DiaryRegistry->TryGet(diaryId);
        edit->StagesCount = edit->DiaryEntry ? static_cast<int>(edit->DiaryEntry->Stages.size()) : 0;
        // Forces SelectStage to run below even when the new diary is shown at the same index.
        // Going from stage 2 of one diary to stage 2 of another would otherwise look like no
        // change and keep the old stage's entry.
        edit->CurrentStageIndex = -1;
    }
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(diaries, diaryId);
    {
        // Refreshed in each pass, since progress can change while the same diary and stage stay on
        // show. HasPremium has to be set before HasAnyAvailableRewards, which reads it.
        const auto edit = UpdateInternalState();
        edit->IsUnlocked = progress != nullptr;
        edit->Position = progress ? progress->Position() : State::DiaryPosition();
        edit->HasPremium = State::HasPremium(diaries, diaryId);
        edit->HasAnyAvailableRewards = progress && Rules::DiaryUtils::HasAnyAvailableRewards(
                                                       *context.DiariesProvider, diaryId, edit->HasPremium, *progress);
        edit->IsTracked = diaryId == currentState.DiariesTrackingState->DiaryId;
    }
    // Has to follow the diary lookup above, because SelectStage takes the list of stages from the
    // cached entry.
    if (currentState.SelectedStageIndex != internalState.CurrentStageIndex) {
        SelectStage(context);
    }
    // An unknown diary, or one without stages, has no stage entry, and the rest of the pass would
    // dereference it.
    if (!internalState.DiaryStageEntry) {
        return;
    }
    UpdateStageButtons(context);
    const int active = internalState.Position.Stage;
    const int shown = internalState.CurrentStageIndex;
    const auto edit = UpdateInternalState();
    // A stage before the active one counts all its chains, a later one none, and the active one as
    // many as the position says. With 4 chains each and the position at stage 2, chain 3, stage 1
    // gets 4 and is completed, stage 2 gets 3 and isn't, and stage 3 gets 0.
    edit->CurrentStageProgress = shown < active   ? internalState.CurrentStageChainsCount
                                 : shown > active ? 0
                                                  : internalState.Position.Chain;
    edit->IsStageCompleted = edit->CurrentStageProgress >= internalState.CurrentStageChainsCount;
    // What has been collected is looked up by stage id, not by index; without progress both flags
    // are false.
    edit->IsRewardsCollected = progress && progress->CollectedDiaryStageRewards.Contains(internalState.CurrentStageId);
    edit->IsPremiumRewardsCollected =
        progress && progress->CollectedDiaryStagePremiumRewards.Contains(internalState.CurrentStageId);
    UpdateRewards();
}

// An index at or past the stage count shows the last stage.
void DiaryStageDescriptionUIComponent::SelectStage(const DiaryContext& context) {
    const auto edit = UpdateInternalState();
    // Keeps the index as requested, before clamping. OnStateChanges compares it with the requested
    // one, so a clamped value would make an index past the end look like a change in each pass.
    edit->CurrentStageIndex = currentState.SelectedStageIndex;
    // Cleared first, so that the return below leaves no entry of an earlier stage behind.
    edit->DiaryStageEntry = nullptr;
    if (!internalState.DiaryEntry || internalState.StagesCount == 0) {
        return;
    }
    const int index = std::clamp(currentState.SelectedStageIndex, 0, internalState.StagesCount - 1);
    edit->CurrentStageId = internalState.DiaryEntry->Stages[index];
    // The stage entry is fetched with Get, as the lines below use it unchecked. The visual entry
    // may be missing, and OnRender then leaves picture and texts as they are.
    edit->DiaryStageEntry = &context.DiaryStageRegistry->Get(edit->CurrentStageId);
    edit->DiaryStageVisualEntry = context.DiaryStageVisualRegistry->TryGet(edit->CurrentStageId);
    edit->CurrentStageChainsCount = static_cast<int>(edit->DiaryStageEntry->QuestChains.size());
}

void DiaryStageDescriptionUIComponent::UpdateStageButtons(const DiaryContext&) {
    const int shown = internalState.CurrentStageIndex;
    const int active = internalState.Position.Stage;
    // Next is offered only while the shown stage lies before the active one. The notifiers look
    // further than one step: with stage 3 of 6 on show, the previous one covers stages 0 to 2, and
    // the next one stages 4 and 5 if the active stage is past 3.
    UI::UpdateComponent(previousButton)->IsActive = shown > 0;
    UI::UpdateComponent(nextButton)->IsActive = shown < active;
    UI::UpdateComponent(previousNotifierUIComponent)->IsActive = shown >= 1 && IsAnyStageLit(0, shown - 1);
    UI::UpdateComponent(nextNotifierUIComponent)->IsActive =
        shown < active && IsAnyStageLit(shown + 1, internalState.StagesCount - 1);
}

// Whether the diary's section holds a notifier of any of these stages: those of a stage with rewards to collect.
bool DiaryStageDescriptionUIComponent::IsAnyStageLit(int from, int to) const {
    const Notifiers::ActiveNotifiersProvider* notifiers = currentState.ActiveNotifiersProvider.Get();
    if (!notifiers || !internalState.DiaryEntry || from > to) {
        return false;
    }
    OrderedSet<std::int64_t> stages;
    // Stage indexes serve as the notifier ids within the diary's section, and both ends of the
    // range are included.
    for (int stage = from; stage <= to; ++stage) {
        stages.Add(stage);
    }
    return notifiers->IsAnyNotifierActive(internalState.DiaryEntry->NotifierSectionId, stages);
}

// Free rewards unlock when the stage is completed, while premium ones also need the diary's
// premium. On a completed stage without premium, the first container is unlocked and the second
// stays locked.
void DiaryStageDescriptionUIComponent::UpdateRewards() {
    const Rules::DiaryStageEntry& stage = *internalState.DiaryStageEntry;
    const bool completed = internalState.IsStageCompleted;
    UI::UpdateComponent(rewardsContainer, {.Id = stage.RewardId,
                                           .IsCollected = internalState.IsRewardsCollected,
                                           .IsLocked = !completed,
                                           .IsReadyToCollect = completed && !internalState.IsRewardsCollected,
                                           .Snapshots = currentState.Snapshots,
                                           .Context = currentState.Context});
    UI::UpdateComponent(premiumRewardsContainer,
                        {.Id = stage.PremiumRewardId,
                         .IsCollected = internalState.IsPremiumRewardsCollected,
                         .IsLocked = !completed || !internalState.HasPremium,
                         .IsReadyToCollect = completed && !internalState.IsPremiumRewardsCollected,
                         .Snapshots = currentState.Snapshots,
                         .Context = currentState.Context});
}

void DiaryStageDescriptionUIComponent::OnRender() {
    if (!currentState.Context) {
        return;
    }
    const Configuration::ILocalizationProvider& texts = *currentState.Context->LocalizationProvider;
    if (const Rules::DiaryStageVisualEntry* visual = internalState.DiaryStageVisualEntry) {
        stageImage->SetReference(visual->Image);
        stageHeaderText->SetText(texts.GetLocalizedString(visual->NameTextId));
        stageDescriptionText->SetText(texts.GetLocalizedString(visual->DisplayTextId));
    }
    // A diary that is already followed can't be chosen again, so the button answers only for the
    // others.
    trackingButton->SetInteractable(!internalState.IsTracked);
    // Like a chain's button, it answers only while the shown stage has a reward to take.
    const bool premiumLeft = internalState.HasPremium && !internalState.IsPremiumRewardsCollected;
    // Premium counts only if the player has it. With the free reward taken and no premium the
    // button is off; once premium is there and its reward untaken, it answers again for the same
    // stage.
    collectStageRewardsButton->SetInteractable(internalState.IsStageCompleted &&
                                               (!internalState.IsRewardsCollected || premiumLeft));
    trackingActiveRoot->SetActive(internalState.IsTracked);
    trackingInactiveRoot->SetActive(!internalState.IsTracked);
    // This looks at the whole diary, not the shown stage, and hides the button altogether when
    // nothing is left to collect.
    collectAllRewardsButton->Owner().SetActive(internalState.HasAnyAvailableRewards);
}

} // namespace Orvane::Client::Diary
