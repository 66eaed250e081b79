#pragma once

#include <deque>

#include "client/scenarios/scenario_trigger_base.h"
#include "core/store/store.h"
#include "platform/scene/routine.h"
#include "rules/scenarios/trigger_parameters.h"
#include "state/quests/quests_state.h"

// Triggers that follow the quests the player is given and completes.
namespace Orvane::Client::Scenarios {

struct QuestAddedContext {
    std::optional<Core::QuestId> AddedQuestId;
};

// Fires once for each added quest, in the order they were added, when the quests state next changes. Several quests
// added in one batch each fire: a single remembered id would keep only the last of them.
class QuestAddedTrigger final : public ScenarioTriggerBase<Rules::QuestAddedTriggerParameters, QuestAddedContext>,
                                public Rules::ILocationScoped,
                                public Rules::IGlobalMapScoped {
public:
    using Context = QuestAddedContext;

private:
    void OnQuestAdded(const State::QuestAddedEvent& added) { addedQuestIds.push_back(added.QuestId); }
    void OnQuestsStateChanged(const StateChanged<State::QuestsState>&);
    bool IsValid(const Context& context, const Rules::QuestAddedTriggerParameters& parameters) override {
        return context.AddedQuestId && *context.AddedQuestId == parameters.QuestId;
    }

    std::deque<Core::QuestId> addedQuestIds;

    ORVANE_HANDLERS(OnQuestAdded, OnQuestsStateChanged)
};

struct QuestCompletedContext {
    Core::QuestId CompletedQuestId;
};

// Fires for each quest completed, in completion order, after the rest of the frame in which it was completed.
class QuestCompletedScenarioTrigger final
    : public ScenarioTriggerBase<Rules::QuestCompletedTriggerParameters, QuestCompletedContext>,
      public Rules::ILocationScoped,
      public Rules::IGlobalMapScoped {
public:
    using Context = QuestCompletedContext;

private:
    void OnQuestCompleted(const State::QuestCompletedEvent& completed) { completedQuests.push_back(completed.QuestId); }
    void OnQuestsStateChanged(const StateChanged<State::QuestsState>&);
    Routine OnQuestStateChangedAsync();
    bool IsValid(const Context& context, const Rules::QuestCompletedTriggerParameters& parameters) override {
        return context.CompletedQuestId == parameters.QuestId;
    }

    std::deque<Core::QuestId> completedQuests;
    bool inProgress = false;
    Routine drain; // stops with the component

    ORVANE_HANDLERS(OnQuestCompleted, OnQuestsStateChanged)
};

} // namespace Orvane::Client::Scenarios
