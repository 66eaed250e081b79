#include "client/scenarios/activation_triggers.h"

#include <algorithm>

namespace Orvane::Client::Scenarios {
namespace {

bool Contains(const std::vector<Core::QuestId>& quests, Core::QuestId quest) {
    return std::ranges::find(quests, quest) != quests.end();
}

// Those of `from` that `other` lacks, each once, in the order of `from`.
std::vector<Core::QuestId> Missing(const std::vector<Core::QuestId>& from, const std::vector<Core::QuestId>& other) {
    std::vector<Core::QuestId> missing;
    for (const Core::QuestId quest : from) {
        if (!Contains(other, quest) && !Contains(missing, quest)) {
            missing.push_back(quest);
        }
    }
    return missing;
}

} // namespace

// The list is empty when nothing became active; it fires all the same, and no scenario holds for it.
void QuestActivatedTrigger::Update() {
    const std::vector<Core::QuestId> active = activeQuestsProvider->GetActiveQuests();
    Context context{.AddedQuests = Missing(active, previousActiveQuests)};
    previousActiveQuests = active;
    TryExecuteScenarios(context);
}

bool QuestActivatedTrigger::IsValid(const Context& context, const Rules::QuestActivatedTriggerParameters& parameters) {
    return Contains(context.AddedQuests, parameters.QuestId);
}

void QuestDeactivatedTrigger::OnActiveQuestsUpdated(const Model::ActiveQuestsUpdatedEvent&) {
    const std::vector<Core::QuestId> active = activeQuestsProvider->GetActiveQuests();
    Context context{.RemovedQuests = Missing(previousActiveQuests, active)};
    previousActiveQuests = active;
    TryExecuteScenarios(context);
}

bool QuestDeactivatedTrigger::IsValid(const Context& context,
                                      const Rules::QuestDeactivatedTriggerParameters& parameters) {
    return Contains(context.RemovedQuests, parameters.QuestId);
}

} // namespace Orvane::Client::Scenarios
