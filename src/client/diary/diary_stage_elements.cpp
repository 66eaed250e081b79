/*
 * Lays out one diary stage as a scrolling list of chain rows, with the quests of the chain under
 * way slotted in after it. A state change enters at DiaryStageElementsDynamicScrollUIComponent,
 * which looks up the diary, rebuilds the layout when the stage or the position has moved, and then
 * refreshes the rows through UpdateView. Each row hands its state to either a chain or a quest
 * component, which picks its look by Completed, Locked or Active. Clicks climb back through
 * callbacks bound at each level. UpdateView reads the indexes BuildLayout left in internalState,
 * so the layout has to come first.
 */
#include "client/diary/diary_stage_elements.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "ui/core/ui_component_core.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Diary {

void DiaryQuestChainUIComponent::OnCreate() {
    // Both containers report to the same handler, so a click on a free or a premium reward goes up
    // with the same chain id. The handler is bound once here and is not part of the states passed
    // in OnStateChanges.
    rewardsContainer->InitState().OnItemClick = {this, &DiaryQuestChainUIComponent::OnReward};
    premiumRewardsContainer->InitState().OnItemClick = {this, &DiaryQuestChainUIComponent::OnReward};
    collectButton->OnClick.Subscribe(this, &DiaryQuestChainUIComponent::OnCollect);
}

void DiaryQuestChainUIComponent::OnStateChanges() {
    // A state that carries a Context must carry the DiariesState snapshot too, as it is
    // dereferenced just below.
    if (!currentState.Context) {
        return;
    }
    const DiaryContext& context = *currentState.Context;
    const Core::QuestChainId chainId = currentState.DiaryQuestChain.QuestChainId;
    const State::DiariesState& diaries = *currentState.Snapshots.DiariesState;
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(diaries, currentState.SelectedDiaryId);
    {
        // The braces end the edit before the reward containers are filled from internalState.
        const auto edit = UpdateInternalState();
        // The visual entry is looked up only when the row is given another chain; the reward flags
        // below are read afresh on every change, since collecting a reward alters them while the
        // chain stays the same.
        if (chainId != internalState.CurrentQuestChainId) {
            edit->CurrentQuestChainId = chainId;
            edit->QuestChainVisualEntry = context.QuestChainVisualRegistry->TryGet(chainId);
        }
        edit->HasPremium = State::HasPremium(diaries, currentState.SelectedDiaryId);
        // Progress is null for a diary the player does not have yet, and the short circuit then
        // counts nothing as collected.
        edit->IsRewardsCollected = progress && progress->CollectedQuestChainRewards.Contains(chainId);
        edit->IsPremiumRewardsCollected = progress && progress->CollectedQuestChainPremiumRewards.Contains(chainId);
    }
    const bool completed = currentState.QuestState == DiaryQuestStates::Completed;
    // Of the three flags, a chain still under way gets only IsLocked, a finished one with its
    // reward waiting gets only IsReadyToCollect, and a finished one already paid out gets only
    // IsCollected.
    UI::UpdateComponent(rewardsContainer, {.Id = currentState.DiaryQuestChain.RewardId,
                                           .IsCollected = internalState.IsRewardsCollected,
                                           .IsLocked = !completed,
                                           .IsReadyToCollect = completed && !internalState.IsRewardsCollected,
                                           .Snapshots = currentState.Snapshots,
                                           .Context = currentState.Context});
    // The premium reward stays locked until the chain is completed and the diary has premium, so
    // finishing the chain alone does not unlock it.
    UI::UpdateComponent(premiumRewardsContainer,
                        {.Id = currentState.DiaryQuestChain.PremiumRewardId,
                         .IsCollected = internalState.IsPremiumRewardsCollected,
                         .IsLocked = !completed || !internalState.HasPremium,
                         .IsReadyToCollect = completed && !internalState.IsPremiumRewardsCollected,
                         .Snapshots = currentState.Snapshots,
                         .Context = currentState.Context});
}

void DiaryQuestChainUIComponent::OnRender() {
    const DiaryQuestStates state = currentState.QuestState;
    // Active is the fallback: a state that is neither Completed nor Locked is drawn with
    // activeParameters.
    const DiaryQuestStatesUIParameters& look = state == DiaryQuestStates::Completed ? completedParameters
                                               : state == DiaryQuestStates::Locked  ? lockedParameters
                                                                                    : activeParameters;
    backgroundImage->SetColor(look.BackgroundColor);
    indicatorImage->SetColor(look.BackgroundColor);
    backgroundRoot->SetActive(look.IsBackgroundActive);
    questIcon->SetReference(look.Icon);
    labelRoot->SetActive(look.IsLabelActive);
    // The label and the locked message take turns, so one flag drives both and they cannot show
    // together.
    lockedMessageRoot->SetActive(!look.IsLabelActive);
    const bool completed = state == DiaryQuestStates::Completed;
    const bool left = HasRewardsLeft();
    collectButton->SetInteractable(left && completed);
    // A completed chain is dimmed and struck out only once nothing is left to take. With the free
    // reward taken and no premium, left is false and the row is done; if premium is gained later,
    // HasRewardsLeft turns true again, and the row brightens and its button works once more.
    const bool done = completed && !left;
    labelCanvasGroup->SetAlpha(done ? 0.5f : 1.0f);
    labelText->SetStruck(done);
    labelText->SetColor(look.TextColor);
    if (currentState.Context && internalState.QuestChainVisualEntry) {
        labelText->SetText(currentState.Context->LocalizationProvider->GetLocalizedString(
            internalState.QuestChainVisualEntry->HeaderId));
    }
}

void DiaryQuestUIComponent::OnRender() {
    const DiaryQuestStates state = currentState.QuestState;
    const QuestStateUIParameters& look = state == DiaryQuestStates::Completed ? completedUIParameters
                                         : state == DiaryQuestStates::Locked  ? lockedUIParameters
                                                                              : activeUIParameters;
    labelRoot->SetActive(look.IsLabelActive);
    lockedMessageRoot->SetActive(!look.IsLabelActive);
    activeIndicator->SetActive(look.IsActiveIndicatorActive);
    inactiveIndicator->SetActive(!look.IsActiveIndicatorActive);
    strikethroughLine->SetActive(look.IsStrikethrough);
    completeCheck->SetActive(state == DiaryQuestStates::Completed);
    // Being the current quest is not enough for this label: the diary on show must also be the
    // tracked one.
    inProgressLabel->SetActive(state == DiaryQuestStates::Active && currentState.IsActiveDiary);
    for (const Handle<Canvas::Graphic>& graphic : coloredElements) {
        graphic->SetColor(look.IndicatorColor);
    }
    // What follows only concerns the text, so a row showing the locked message skips the lookups
    // and the measuring.
    if (!look.IsLabelActive || !currentState.Context) {
        return;
    }
    const DiaryContext& context = *currentState.Context;
    const Rules::QuestVisualEntry* visual = context.QuestVisualRegistry->TryGet(currentState.QuestId);
    const Rules::QuestEntry* quest = context.QuestRegistry->TryGet(currentState.QuestId);
    if (visual && quest) {
        // The localized string is a pattern, and FormatText puts the quest's goal into it.
        labelText->SetText(
            FormatText(context.LocalizationProvider->GetLocalizedString(visual->DisplayTextId), quest->Goal));
    }
    labelText->SetColor(look.TextColor);
    // The line is measured from the characters of the label, so this has to come after SetText.
    if (look.IsStrikethrough) {
        FitTheStrikeToTheText();
    }
}

void DiaryQuestUIComponent::FitTheStrikeToTheText() {
    // The line ends where the text ends, however long it is in the player's language.
    const int count = labelText->CharacterCount();
    const Rect area = labelText->GetRect().LocalRect();
    // The right edge of the last character is in local coordinates, so the left edge of the label
    // is subtracted to get a width. With area.X at -150, a width of 300 and a last character
    // ending at 40, the line is 190 long; one ending at 180 would give 330 and is cut to 300.
    // Empty text has no last character and gives 0.
    const float end = count > 0 ? labelText->CharacterBox(count - 1).Max().x - area.X : 0.0f;
    Canvas::RectTransform::Of(*strikethroughLine)
        ->SetSize(Canvas::LayoutAxis::Horizontal, std::clamp(end, 0.0f, area.Width));
}

void DiaryStageElementUIComponent::OnStateChanges() {
    questChainRoot->SetActive(currentState.IsQuestChain);
    questRoot->SetActive(!currentState.IsQuestChain);
    // Only the component on show is updated; the other keeps its former state under an inactive
    // root until the row changes kind.
    if (currentState.IsQuestChain) {
        UI::UpdateComponent(questChainUIComponent,
                            {.SelectedDiaryId = currentState.SelectedDiaryId,
                             .DiaryQuestChain = currentState.DiaryQuestChain,
                             .QuestState = currentState.DiaryQuestStates,
                             .OnRewardClick = {this, &DiaryStageElementUIComponent::OnReward},
                             .OnTakeRewardClick = {this, &DiaryStageElementUIComponent::OnCollect},
                             .Snapshots = currentState.Snapshots,
                             .Context = currentState.Context});
        return;
    }
    UI::UpdateComponent(questUIComponent,
                        {.IsActiveDiary = currentState.SelectedDiaryId == currentState.DiariesTrackingState->DiaryId,
                         .QuestId = currentState.QuestId,
                         .QuestState = currentState.DiaryQuestStates,
                         .Context = currentState.Context});
}

// A stage before the current one is wholly completed and a later one wholly locked; chains are
// compared only within the current stage. With the position at stage 2, chain 1, stage 1 gives
// Completed for each chain, stage 3 gives Locked, and stage 2 gives Completed, Active, Locked for
// chains 0, 1 and 2.
DiaryQuestStates DiaryStageElementsDynamicScrollUIComponent::ChainState(int shownStage, int chain,
                                                                        const State::DiaryPosition& position) {
    if (shownStage != position.Stage) {
        return shownStage < position.Stage ? DiaryQuestStates::Completed : DiaryQuestStates::Locked;
    }
    return chain < position.Chain    ? DiaryQuestStates::Completed
           : chain == position.Chain ? DiaryQuestStates::Active
                                     : DiaryQuestStates::Locked;
}

// Stage and chain are not looked at, so the answer holds only for quests of the chain under way.
// UpdateView keeps to that by calling it for quest rows alone.
DiaryQuestStates DiaryStageElementsDynamicScrollUIComponent::QuestState(int quest,
                                                                        const State::DiaryPosition& position) {
    return quest < position.Quest    ? DiaryQuestStates::Completed
           : quest == position.Quest ? DiaryQuestStates::Active
                                     : DiaryQuestStates::Locked;
}

void DiaryStageElementsDynamicScrollUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    const DiaryContext& context = *currentState.Context;
    if (currentState.SelectedDiaryId != internalState.SelectedDiaryId) {
        const auto edit = UpdateInternalState();
        edit->SelectedDiaryId = currentState.SelectedDiaryId;
        edit->DiaryEntry = context.DiaryRegistry->TryGet(currentState.SelectedDiaryId);
        // The index is reset because the new diary may be shown at the same stage index and
        // position as the old one. Any requested index from 0 up differs from -1, so the layout is
        // still rebuilt.
        edit->SelectedStageIndex = -1;
    }
    const State::DiaryProgress* progress =
        State::TryGetDiaryProgress(*currentState.Snapshots.DiariesState, currentState.SelectedDiaryId);
    const State::DiaryPosition position = progress ? progress->Position() : State::DiaryPosition();
    // Progress moves the layout as well as the stage choice: going from quest 0 to quest 1 of a
    // long chain raises the number of quest rows from 2 to 3.
    const bool layoutNeeded =
        currentState.SelectedStageIndex != internalState.SelectedStageIndex || position != internalState.Position;
    const bool built = layoutNeeded && BuildLayout(progress);
    if (!internalState.DiaryStageEntry) {
        return;
    }
    // Rows are refreshed even when the layout stands, so that a collected reward or a change of
    // tracked diary shows.
    UpdateViews(internalState.ElementsCount, internalState.FocusElementIndex, built);
    if (currentState.IsScreenChanged || built) {
        // The flag is a one-time request, cleared here so that the next state change does not
        // replay the reveal. The returns above leave it set, which puts the reveal off until there
        // is a stage to show.
        currentState.IsScreenChanged = false;
        RevealActiveViews();
    }
}

// False when the diary or its stage is unknown.
bool DiaryStageElementsDynamicScrollUIComponent::BuildLayout(const State::DiaryProgress* progress) {
    const DiaryContext& context = *currentState.Context;
    const auto edit = UpdateInternalState();
    // Both entries are cleared first, so that the early return leaves no stage from the former
    // diary behind and OnStateChanges stops before drawing rows.
    edit->DiaryStageEntry = nullptr;
    edit->ActiveQuestChainEntry = nullptr;
    if (!internalState.DiaryEntry || internalState.DiaryEntry->Stages.empty()) {
        return false;
    }
    const int stageCount = static_cast<int>(internalState.DiaryEntry->Stages.size());
    // The index is stored as requested, not clamped. Storing the clamped one would make a request
    // of 9 in a diary of 3 stages differ each time, and rebuild and reveal the list on every state
    // change.
    edit->SelectedStageIndex = currentState.SelectedStageIndex;
    // The check for empty Stages above keeps the upper bound at 0 or more, which std::clamp needs.
    const int shown = std::clamp(currentState.SelectedStageIndex, 0, stageCount - 1);
    edit->Position = progress ? progress->Position() : State::DiaryPosition();
    edit->DiaryStageEntry = &context.DiaryStageRegistry->Get(internalState.DiaryEntry->Stages[shown]);
    const int chainCount = static_cast<int>(edit->DiaryStageEntry->QuestChains.size());
    edit->FirstQuestIndex = 0;
    edit->ActiveQuestsCount = 0;
    edit->FocusElementIndex = 0;
    edit->ElementsCount = chainCount;
    // This reads back the position written through edit a few lines up, so the edit has to act on
    // internalState directly.
    const State::DiaryPosition& position = internalState.Position;
    // Quest rows exist only if the shown stage is the current one and the position points at one
    // of its chains. Otherwise the list holds just the chains, with the focus on the first.
    if (position.Stage == shown && position.Chain >= 0 && position.Chain < chainCount) {
        const Rules::QuestChainEntry& chain =
            context.QuestChainRegistry->Get(edit->DiaryStageEntry->QuestChains[position.Chain].QuestChainId);
        edit->ActiveQuestChainEntry = &chain;
        edit->FirstQuestIndex = position.Chain + 1;
        // The index of the current quest plus one is the count up to it, and one more row previews
        // the next quest. At quest 0 of 5 that makes 2 rows; at quest 2 of 3, the last, the sum of
        // 4 is cut to 3.
        edit->ActiveQuestsCount = std::min(position.Quest + 2, static_cast<int>(chain.Quests.size()));
        edit->FocusElementIndex = position.Chain;
        edit->ElementsCount += edit->ActiveQuestsCount;
    }
    return true;
}

void DiaryStageElementsDynamicScrollUIComponent::UpdateView(int index, DiaryStageElementUIComponent& view) {
    const int first = internalState.FirstQuestIndex;
    const int quests = internalState.ActiveQuestsCount;
    // Without a diary entry the count falls back to 1, which keeps the clamp range valid at 0 to
    // 0.
    const int stageCount = internalState.DiaryEntry ? static_cast<int>(internalState.DiaryEntry->Stages.size()) : 1;
    const int shown = std::clamp(internalState.SelectedStageIndex, 0, stageCount - 1);
    const State::DiaryPosition& position = internalState.Position;
    // With 4 chains, the position at chain 1 and 2 quest rows, first is 2: rows 0 and 1 are chains
    // 0 and 1, rows 2 and 3 are quests 0 and 1, and rows 4 and 5 are chains 2 and 3.
    if (quests > 0 && index >= first && index < first + quests) {
        const int quest = index - first;
        UI::UpdateComponent(view, {.IsQuestChain = false,
                                   .SelectedDiaryId = internalState.SelectedDiaryId,
                                   .QuestId = internalState.ActiveQuestChainEntry->Quests[quest],
                                   .DiaryQuestStates = QuestState(quest, position),
                                   .DiariesTrackingState = currentState.DiariesTrackingState,
                                   .Snapshots = currentState.Snapshots,
                                   .Context = currentState.Context});
        return;
    }
    // Rows after the quests are shifted back by their number to get the chain index, so in that
    // list row 4 becomes chain 2. Rows before the quests already match their chain.
    const int chain = quests > 0 && index >= first + quests ? index - quests : index;
    UI::UpdateComponent(view, {.IsQuestChain = true,
                               .SelectedDiaryId = internalState.SelectedDiaryId,
                               .DiaryQuestChain = internalState.DiaryStageEntry->QuestChains[chain],
                               .DiaryQuestStates = ChainState(shown, chain, position),
                               .OnRewardClick = {this, &DiaryStageElementsDynamicScrollUIComponent::OnReward},
                               .OnTakeRewardClick = {this, &DiaryStageElementsDynamicScrollUIComponent::OnCollect},
                               .DiariesTrackingState = currentState.DiariesTrackingState,
                               .Snapshots = currentState.Snapshots,
                               .Context = currentState.Context});
}

} // namespace Orvane::Client::Diary
