/*
 * Queues quests whose progress reaches their Goal and announces them to the store as completed.
 * Init and the progress handler fill the queue, and OnLateFrame empties it. While the component is
 * disabled, the queue is kept.
 */
#include "client/quest_progress/completed_quest_controller.h"

#include <algorithm>

#include "rules/quests/quests_core_utils.h"

namespace Orvane::Client::QuestProgress {

void CompletedQuestController::Init() {
    for (const auto& [id, quest] : questsState->Quests) {
        const Rules::QuestEntry* entry = questRegistry->TryGet(id);
        if (!quest.IsCompleted && entry && Rules::QuestsCoreUtils::CanBeCompleted(quest, *entry)) {
            pendingToCompleteQuests.push_back(id);
        }
    }
}

// Further progress on a completed quest completes it again: owners that keep it decide what that means.
void CompletedQuestController::OnQuestProgressChanged(const State::QuestProgressChangedEvent& event) {
    if (std::ranges::find(pendingToCompleteQuests, event.QuestId) != pendingToCompleteQuests.end()) {
        return;
    }
    const int progress = Rules::QuestsCoreUtils::GetQuestProgress(*questsState, event.QuestId);
    // The stored progress is taken as the value before this event, hence the added Delta: 7 stored
    // plus 3 meets a Goal of 10.
    if (progress + event.Delta >= questRegistry->Get(event.QuestId).Goal) {
        pendingToCompleteQuests.push_back(event.QuestId);
    }
}

void CompletedQuestController::OnLateFrame() {
    if (!IsEnabled() || pendingToCompleteQuests.empty()) {
        return;
    }
    // The queue is emptied before Dispatch, so a quest queued by a handler during it stays for a
    // later frame instead of being lost.
    for (const Core::QuestId id : std::exchange(pendingToCompleteQuests, {})) {
        completeEvents.emplace_back(State::QuestCompletedEvent{.QuestId = id});
    }
    store->Dispatch(completeEvents);
    completeEvents.clear();
}

} // namespace Orvane::Client::QuestProgress
