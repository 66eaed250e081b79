/*
 * Keeps a cached list of the quests still under way. Events set isDirty, and the rebuild waits for
 * the next GetActiveQuests call. Sending ActiveQuestsUpdatedEvent leaves the flag set; reading the
 * list clears it.
 */
#include "client/quest_progress/active_quests_provider.h"

#include "rules/quests/quests_core_utils.h"

namespace Orvane::Client::QuestProgress {

// The reference points at the member itself, so a later rebuild changes what the caller sees
// through it.
const std::vector<Core::QuestId>& ActiveQuestsProvider::GetActiveQuests() {
    if (isDirty) {
        Recompute();
        isDirty = false;
    }
    return activeQuests;
}

void ActiveQuestsProvider::OnStateReplaced(const InitializeState& event) {
    const Type replaced = event.GetStateType();
    if (replaced == TypeOf<State::QuestsState>() || replaced == TypeOf<State::DiariesTrackingState>()) {
        isDirty = true;
    }
}

void ActiveQuestsProvider::MarkDirtyAndNotify() {
    isDirty = true;
    Send(Model::ActiveQuestsUpdatedEvent::Instance());
}

void ActiveQuestsProvider::NotifyIfDirty() {
    if (isDirty) {
        Send(Model::ActiveQuestsUpdatedEvent::Instance());
    }
}

void ActiveQuestsProvider::Recompute() {
    activeQuests.clear();
    const Core::DiaryId trackedDiary = diariesTrackingState->DiaryId;
    for (const auto& [id, quest] : questsState->Quests) {
        const Rules::QuestEntry& entry = questRegistry->Get(id);
        if (Rules::QuestsCoreUtils::CanBeCompleted(quest, entry)) {
            continue;
        }
        // Diary quests are listed just for the tracked diary, so a change of tracking alters the
        // list though no quest changed. Other sources skip this test.
        if (quest.Source == State::QuestSource::Diary && diariesProvider->TryGetDiaryByQuest(id) != trackedDiary) {
            continue;
        }
        activeQuests.push_back(id);
    }
}

} // namespace Orvane::Client::QuestProgress
