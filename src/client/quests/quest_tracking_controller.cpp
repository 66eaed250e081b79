/*
 * Mirrors three sources of tracked quests into the store. Each state change runs all three update
 * steps, and a step dispatches an event only when its source differs from the id remembered for
 * it. That id is written before the dispatch, so a call that the dispatch sets off finds nothing
 * new to send.
 */
#include "client/quests/quest_tracking_controller.h"

namespace Orvane::Client::Quests {

using Model::QuestTrackingSource;

void QuestTrackingController::Init() {
    // The runtime state comes first, because the updates below dispatch events for it.
    if (!questTrackingRuntimeState) {
        store->Dispatch(InitializeState::Of<Model::QuestTrackingRuntimeState>());
    }
    UpdateQuestSources();
}

void QuestTrackingController::UpdateQuestSources() {
    UpdateTutorial();
    UpdateDiary();
    UpdateTracking();
}

void QuestTrackingController::UpdateTutorial() {
    if (!tutorialState->IsTutorialCompleted) {
        if (tutorialState->ActiveQuestId != currentTutorialId) {
            currentTutorialId = tutorialState->ActiveQuestId;
            Set(QuestTrackingSource::Tutorial, currentTutorialId);
        }
        return;
    }
    // The reset goes out once: a remembered id of 7 is cleared to 0 here, and the next call finds
    // 0 and sends nothing.
    if (currentTutorialId.Value != 0) {
        currentTutorialId = {};
        Reset(QuestTrackingSource::Tutorial);
    }
}

void QuestTrackingController::UpdateDiary() {
    const Core::DiaryId diary = diariesTrackingState->DiaryId;
    if (diary.Value == 0) {
        if (currentDiaryQuestId.Value != 0) {
            currentDiaryQuestId = {};
            Reset(QuestTrackingSource::Diary);
        }
        return;
    }
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(*diariesState, diary);
    // A tracked diary without progress leaves its source as last asked for, neither set nor reset.
    if (!progress) {
        return;
    }
    const Core::QuestId quest = diariesProvider->TryGetDiaryQuest(diary, *progress).value_or(Core::QuestId());
    if (quest != currentDiaryQuestId) {
        currentDiaryQuestId = quest;
        Set(QuestTrackingSource::Diary, quest);
    }
}

void QuestTrackingController::UpdateTracking() {
    const Core::QuestId tracked = questTrackingState->QuestId;
    // Zero is also the starting value, so nothing is sent until the player first tracks a quest.
    if (tracked == currentTrackingQuestId) {
        return;
    }
    currentTrackingQuestId = tracked;
    if (tracked.Value != 0) {
        Set(QuestTrackingSource::Tracking, tracked);
    } else {
        Reset(QuestTrackingSource::Tracking);
    }
}

void QuestTrackingController::Set(QuestTrackingSource source, Core::QuestId questId) {
    store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = source, .QuestId = questId});
}

void QuestTrackingController::Reset(QuestTrackingSource source) {
    store->Dispatch(Model::QuestTrackingRuntimeResetSourceEvent{.Source = source});
}

} // namespace Orvane::Client::Quests
