#include "client/scenarios/module.h"

#include "client/scenarios/diary_triggers.h"
#include "client/scenarios/location_triggers.h"
#include "client/scenarios/quest_triggers.h"
#include "client/scenarios/scenario_conditions.h"
#include "client/scenarios/world_triggers.h"
#include "core/container/constructor.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Scenarios {

// The kinds of triggers, conditions and actions: the installers find them here, by their contract and scope.
void RegisterScenarioTypes(Module& module) {
    module.Add<NoneTrigger, LocationEnteredTrigger, GlobalMapEnteredTrigger, QuestAddedTrigger,
               QuestCompletedScenarioTrigger, QuestObjectInteractedTrigger, TrackingDiaryChangedTrigger,
               TrackingDiaryStoppedTrigger>();
    AddConstructible<NoneScenarioCondition, CurrentLocationCondition, TrackingDiaryCondition, HasActiveQuestCondition,
                     HasCompletedDiaryQuestCondition, GlobalMapOpenedCondition>(module);
}

} // namespace Orvane::Client::Scenarios
