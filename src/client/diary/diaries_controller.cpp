/*
 * Runs passes over the diaries: each one's stored progress is moved on by the progress service,
 * and the difference between old and new becomes events. A pass only reads states and collects
 * events; its changes go out in the single dispatch at its end. It runs at start, on a completed
 * quest or collected reward, and, after premium or existence changes, once the diaries' state has
 * changed.
 */
#include "client/diary/diaries_controller.h"

#include "model/screens/notification_state.h"

namespace Orvane::Client::Diary {

using Core::DiaryId;
using Rules::NotificationType;
using State::DiaryProgress;

Core::QuestChainId DiariesController::GetQuestChainId(const Rules::IDiariesProvider& provider, DiaryId diaryId,
                                                      const DiaryProgress& progress) {
    const Rules::DiaryQuestChain* chain = provider.TryGetDiaryQuestChain(diaryId, progress);
    return chain ? chain->QuestChainId : Core::QuestChainId();
}

void DiariesController::Init() {
    // Diaries without stored progress are listed too. They give no events until their progress
    // exists, so the list needs no update later.
    for (const auto& [id, diary] : *diaryRegistry) {
        diaryIds.push_back(id);
    }
    UpdateChangedDiaries();
}

void DiariesController::OnDiaryStateChanged(const StateChanged<State::DiariesState>&) {
    // The flag is cleared before the pass, because the dispatch can change the diaries' state and
    // lead back here, and a flag still set would start another pass. A state change that no
    // premium or existence event marked is passed over.
    if (std::exchange(isDirty, false)) {
        UpdateChangedDiaries();
    }
}

// The new followed diary is chosen from the state before this batch applies; the next update follows it up.
void DiariesController::UpdateChangedDiaries() {
    StoreEvents events;
    for (const DiaryId id : diaryIds) {
        for (StoreEvent& event : GetUpdateDiaryEvents(id)) {
            events.push_back(std::move(event));
        }
    }
    if (DiaryId newId; diariesTrackingService->TryGetNewDiariesTracking(newId)) {
        events.push_back(State::DiaryTrackingIdChangedEvent{.DiaryId = newId});
    }
    store->Dispatch(std::move(events));
}

StoreEvents DiariesController::GetUpdateDiaryEvents(DiaryId diaryId) const {
    const DiaryProgress* progress = State::TryGetDiaryProgress(*diariesState, diaryId);
    if (!progress) {
        return {};
    }
    // A copy: the events of this batch change the stored progress while they are being applied.
    const DiaryProgress current = *progress;
    const DiaryProgress newProgress =
        diaryProgressService->ProgressFurther(diaryId, current, State::HasPremium(*diariesState, diaryId));
    return GetProgressChangeEvents(diaryId, current, newProgress);
}

StoreEvents DiariesController::GetProgressChangeEvents(DiaryId diaryId, const DiaryProgress& progress,
                                                       const DiaryProgress& newProgress) const {
    StoreEvents events;
    AddQuestsChangeEvents(diaryId, progress, newProgress, events);
    AddProgressChangeEvents(diaryId, progress, newProgress, events);
    AddNotificationsEvents(diaryId, progress, newProgress, events);
    return events;
}

// The list starts with the diary's next quest, then the completed quests leave the quests, the last first.
void DiariesController::AddQuestsChangeEvents(DiaryId diaryId, const DiaryProgress& progress,
                                              const DiaryProgress& newProgress, StoreEvents& events) const {
    // Equal counts are taken to mean that nothing new was completed, which spares the scan.
    if (progress.CompletedQuestIds.Count() != newProgress.CompletedQuestIds.Count()) {
        for (const Core::QuestId quest : newProgress.CompletedQuestIds) {
            if (progress.CompletedQuestIds.Contains(quest)) {
                continue;
            }
            events.push_back(State::DiaryCompletedQuestAddedEvent{.DiaryId = diaryId, .QuestId = quest});
            if (questsState->Quests.Contains(quest)) {
                // Each insert goes to the front, which reverses the removals. With 7 and 8 newly
                // completed, both among the quests, and 9 next, the list ends as: add 9, remove 8,
                // remove 7, completed 7, completed 8.
                events.insert(events.begin(), State::QuestRemovedEvent{.QuestId = quest});
            }
        }
    }
    // Looked up even when the progress stands still, so a diary whose current quest is not among
    // the quests gets it on any pass.
    const std::optional<Core::QuestId> next = diariesProvider->TryGetDiaryQuest(diaryId, newProgress);
    if (next && !questsState->Quests.Contains(*next)) {
        events.insert(events.begin(), State::QuestAddedEvent{.QuestId = *next, .Source = State::QuestSource::Diary});
    }
}

void DiariesController::AddProgressChangeEvents(DiaryId diaryId, const DiaryProgress& progress,
                                                const DiaryProgress& newProgress, StoreEvents& events) {
    // The events carry signed differences, not new values. Going from chain 0, quest 2 to chain 1,
    // quest 0 within a stage gives +1 for the chain, -2 for the quest and no stage event.
    if (const int delta = newProgress.ActiveStageIndex - progress.ActiveStageIndex; delta != 0) {
        events.push_back(State::DiaryStageIndexChangedEvent{.DiaryId = diaryId, .StageIndexDelta = delta});
    }
    if (const int delta = newProgress.ActiveChainIndex - progress.ActiveChainIndex; delta != 0) {
        events.push_back(State::DiaryChainIndexChangedEvent{.DiaryId = diaryId, .ChainIndexDelta = delta});
    }
    if (const int delta = newProgress.ActiveQuestIndex - progress.ActiveQuestIndex; delta != 0) {
        events.push_back(State::DiaryQuestIndexChangedEvent{.DiaryId = diaryId, .QuestIndexDelta = delta});
    }
}

// A completed stage shows at once for any diary; the chain banner waits in the queue, and only for the followed one.
void DiariesController::AddNotificationsEvents(DiaryId diaryId, const DiaryProgress& progress,
                                               const DiaryProgress& newProgress, StoreEvents& events) const {
    // Only a forward move counts, so an index that falls opens no window.
    const bool stageAdvanced = progress.ActiveStageIndex < newProgress.ActiveStageIndex;
    if (stageAdvanced) {
        events.push_back(Model::DiaryStageCompletedTargetChangedEvent{.DiaryId = diaryId});
        events.push_back(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::DiaryStageCompletedNew});
    }
    if (diaryId != diariesTrackingState->DiaryId) {
        return;
    }
    const bool chainAdvanced = progress.ActiveChainIndex < newProgress.ActiveChainIndex;
    // At the max stage the chain banner is left out, even for the step that reaches it; the stage
    // window above has been added by then.
    if ((!stageAdvanced && !chainAdvanced) || diariesProvider->IsMaxStage(diaryId, newProgress.ActiveStageIndex)) {
        return;
    }
    // From chain 0 to chain 1 of one stage, the ended chain is chain 0 and the started one chain
    // 1. When the stage advances, the ended id stays empty and only the started chain is named.
    events.push_back(Model::DiaryQuestChainCompletedTargetChangedEvent{
        .DiaryId = diaryId,
        .EndedQuestChainId =
            stageAdvanced ? Core::QuestChainId() : GetQuestChainId(*diariesProvider, diaryId, progress),
        .StartedQuestChainId = GetQuestChainId(*diariesProvider, diaryId, newProgress)});
    // The target is set before this check, so a banner already waiting takes the newer chains
    // without being queued twice. With no queue state the banner counts as not queued.
    if (uiStateQueueState &&
        Model::UIStateQueueUtils::IsInQueue(*uiStateQueueState, NotificationType::DiaryQuestChainCompleted)) {
        return;
    }
    events.push_back(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::DiaryQuestChainCompleted});
}

} // namespace Orvane::Client::Diary
