#pragma once

#include <algorithm>
#include <vector>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"

// What the diaries' windows show. None of it is stored: each starts empty at every start of the client.
namespace Orvane::Model {

// A diary reward was collected, whatever the backend answered.
struct DiaryRewardCollectedEvent : SingletonEvent<DiaryRewardCollectedEvent> {};

// The diaries opened since the unlock window last closed, in the order they came; the window shows the first.
struct DiaryNotificationState final : IMutableState {
    std::vector<Core::DiaryId> NewUnlockedDiaryIds;
};

struct AddNewUnlockedDiaryEvent : EventSource<DiaryNotificationState> {
    Core::DiaryId DiaryId;

    void ApplyTo(DiaryNotificationState& state) const { state.NewUnlockedDiaryIds.push_back(DiaryId); }
};

struct RemoveNewUnlockedDiaryEvent : EventSource<DiaryNotificationState> {
    Core::DiaryId DiaryId;

    void ApplyTo(DiaryNotificationState& state) const {
        auto& ids = state.NewUnlockedDiaryIds;
        if (const auto found = std::ranges::find(ids, DiaryId); found != ids.end()) {
            ids.erase(found);
        }
    }
};

// The diary whose stage was completed last.
struct DiaryStageCompletedNotificationState final : IMutableState {
    Core::DiaryId DiaryId;
};

struct DiaryStageCompletedTargetChangedEvent : EventSource<DiaryStageCompletedNotificationState> {
    Core::DiaryId DiaryId;

    void ApplyTo(DiaryStageCompletedNotificationState& state) const { state.DiaryId = DiaryId; }
};

// The chain of the followed diary that ended and the one that started; none for a new stage's ended chain.
struct DiaryQuestChainCompletedNotificationState final : IMutableState {
    Core::DiaryId DiaryId;
    Core::QuestChainId EndedQuestChainId;
    Core::QuestChainId StartedQuestChainId;
};

struct DiaryQuestChainCompletedTargetChangedEvent : EventSource<DiaryQuestChainCompletedNotificationState> {
    Core::DiaryId DiaryId;
    Core::QuestChainId EndedQuestChainId;
    Core::QuestChainId StartedQuestChainId;

    void ApplyTo(DiaryQuestChainCompletedNotificationState& state) const {
        state.DiaryId = DiaryId;
        state.EndedQuestChainId = EndedQuestChainId;
        state.StartedQuestChainId = StartedQuestChainId;
    }
};

} // namespace Orvane::Model
