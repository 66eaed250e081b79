#include "client/scenarios/quest_triggers.h"

namespace Orvane::Client::Scenarios {

void QuestAddedTrigger::OnQuestsStateChanged(const StateChanged<State::QuestsState>&) {
    while (!addedQuestIds.empty()) {
        const Context context{.AddedQuestId = addedQuestIds.front()};
        addedQuestIds.pop_front();
        TryExecuteScenarios(context);
    }
}

void QuestCompletedScenarioTrigger::OnQuestsStateChanged(const StateChanged<State::QuestsState>&) {
    if ((inProgress && drain.IsRunning()) || completedQuests.empty()) {
        return;
    }
    drain = OnQuestStateChangedAsync();
}

// A scenario that throws ends the drain; the quests queued after it wait for the next change of the quests.
Routine QuestCompletedScenarioTrigger::OnQuestStateChangedAsync() {
    inProgress = true;
    co_await EndOfFrame();
    while (!completedQuests.empty()) {
        const Context context{.CompletedQuestId = completedQuests.front()};
        completedQuests.pop_front();
        TryExecuteScenarios(context);
    }
    inProgress = false;
}

} // namespace Orvane::Client::Scenarios
