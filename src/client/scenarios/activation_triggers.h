#pragma once

#include <vector>

#include "client/scenarios/scenario_trigger_base.h"
#include "model/flow/flow_events.h"
#include "model/quests/quest_progress.h"
#include "rules/scenarios/trigger_parameters.h"

// Triggers that follow which quests count their progress now.
namespace Orvane::Client::Scenarios {

struct QuestActivatedContext {
    std::vector<Core::QuestId> AddedQuests;
};

// Every quest active when the scene has loaded counts as activated then, and each that becomes active after.
class QuestActivatedTrigger final
    : public ScenarioTriggerBase<Rules::QuestActivatedTriggerParameters, QuestActivatedContext>,
      public Rules::ILocationScoped,
      public Rules::IGlobalMapScoped {
public:
    using Context = QuestActivatedContext;

private:
    void Init() override { Update(); }
    void OnActiveQuestsUpdated(const Model::ActiveQuestsUpdatedEvent&) { Update(); }
    void Update();
    bool IsValid(const Context& context, const Rules::QuestActivatedTriggerParameters& parameters) override;

    Need<Model::LoadCompleted> loadCompleted;
    Need<Model::IActiveQuestsProvider> activeQuestsProvider;
    std::vector<Core::QuestId> previousActiveQuests;

    ORVANE_FIELDS(loadCompleted, activeQuestsProvider)
    ORVANE_HANDLERS(OnActiveQuestsUpdated)
};

struct QuestDeactivatedContext {
    std::vector<Core::QuestId> RemovedQuests;
};

// Fires for the quests that stopped being active; never at start-up.
class QuestDeactivatedTrigger final
    : public ScenarioTriggerBase<Rules::QuestDeactivatedTriggerParameters, QuestDeactivatedContext>,
      public Rules::ILocationScoped,
      public Rules::IGlobalMapScoped {
public:
    using Context = QuestDeactivatedContext;

private:
    void Init() override { previousActiveQuests = activeQuestsProvider->GetActiveQuests(); }
    void OnActiveQuestsUpdated(const Model::ActiveQuestsUpdatedEvent&);
    bool IsValid(const Context& context, const Rules::QuestDeactivatedTriggerParameters& parameters) override;

    Need<Model::IActiveQuestsProvider> activeQuestsProvider;
    std::vector<Core::QuestId> previousActiveQuests;

    ORVANE_FIELDS(activeQuestsProvider)
    ORVANE_HANDLERS(OnActiveQuestsUpdated)
};

} // namespace Orvane::Client::Scenarios
