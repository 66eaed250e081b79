#include "client/diary/diary_unlock_controller.h"

#include <algorithm>

#include "rules/diaries/diary_rewards.h"
#include "state/diaries/diary_events.h"

namespace Orvane::Client::Diary {

void DiaryUnlockController::Init() {
    UpdateDiariesMap();
    AskCreateQuestCompleteDiaryProgress();
    if (tutorialState->IsTutorialCompleted) {
        CreateDiaryProgress(tutorialCompleteIds);
    }
}

// Only the diaries that are still locked now are watched. A diary unlocked by the tutorial does not look at its quest;
// an unlock quest that belongs to no diary unlocks nothing.
void DiaryUnlockController::UpdateDiariesMap() {
    for (const auto& [diaryId, entry] : *diaryUnlockRegistry) {
        if (State::TryGetDiaryProgress(*diariesState, diaryId)) {
            continue;
        }
        if (entry.IsUnlockOnTutorialComplete) {
            tutorialCompleteIds.push_back(diaryId);
            continue;
        }
        if (!entry.IsUnlockOnQuestComplete) {
            continue;
        }
        const Rules::QuestData* questData = diariesProvider->TryGetQuestData(entry.QuestId);
        if (!questData) {
            continue;
        }
        const auto waiting = std::ranges::find(diaryProgressIds, questData, &QuestUnlocks::QuestData);
        if (waiting == diaryProgressIds.end()) {
            diaryProgressIds.push_back({.QuestData = questData, .Diaries = {diaryId}});
        } else {
            waiting->Diaries.push_back(diaryId);
        }
    }
}

void DiaryUnlockController::AskCreateQuestCompleteDiaryProgress() {
    std::vector<Core::DiaryId> unlocked;
    for (const QuestUnlocks& waiting : diaryProgressIds) {
        if (IsCompleted(*waiting.QuestData)) {
            unlocked.insert(unlocked.end(), waiting.Diaries.begin(), waiting.Diaries.end());
        }
    }
    std::erase_if(diaryProgressIds, [this](const QuestUnlocks& waiting) { return IsCompleted(*waiting.QuestData); });
    CreateDiaryProgress(unlocked);
}

bool DiaryUnlockController::IsCompleted(const Rules::QuestData& questData) const {
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(*diariesState, questData.DiaryId);
    return progress && Rules::DiaryQuestUtils::IsDiaryQuestCompleted(questData, *progress);
}

// One batch of the diaries' state, and none when every diary of the list is open already.
void DiaryUnlockController::CreateDiaryProgress(const std::vector<Core::DiaryId>& ids) {
    StoreEvents events;
    std::vector<Core::DiaryId> created;
    for (const Core::DiaryId id : ids) {
        if (std::ranges::count(created, id) == 0 && !State::TryGetDiaryProgress(*diariesState, id)) {
            created.push_back(id);
            events.push_back(State::DiaryProgressCreatedEvent{.DiaryId = id});
        }
    }
    if (!events.empty()) {
        store->Dispatch(std::move(events));
    }
}

} // namespace Orvane::Client::Diary
