/*
 * Turns two events of the location, an interaction with an object and the player's entry into a
 * zone, into attempts to run scenarios. Each handler packs the event's id into a context and
 * passes it to the base, which calls IsValid back for each scenario indexed under that parameter
 * type. The context lives only for that call.
 */
#pragma once

#include "battle/client/interaction/interaction_events.h"
#include "client/scenarios/scenario_trigger_base.h"
#include "model/quests/quest_objects.h"
#include "rules/scenarios/trigger_parameters.h"

// Triggers that follow what the player does in a location.
namespace Orvane::Client::Scenarios {

struct QuestObjectInteractedContext {
    Core::QuestObjectId InteractedObjectId;
};

class QuestObjectInteractedTrigger final
    : public ScenarioTriggerBase<Rules::QuestObjectInteractedTriggerParameters, QuestObjectInteractedContext>,
      public Rules::ILocationScoped {
public:
    using Context = QuestObjectInteractedContext;

private:
    void OnObjectInteracted(const Battle::ObjectInteractedEvent& interacted) {
        // An interaction may carry no quest object id; then no scenario is tried.
        if (interacted.QuestObjectId) {
            TryExecuteScenarios({.InteractedObjectId = *interacted.QuestObjectId});
        }
    }
    // Matches by id alone: a scenario set for object 7 passes when object 7 was used and is
    // skipped for object 8.
    bool IsValid(const Context& context, const Rules::QuestObjectInteractedTriggerParameters& parameters) override {
        return context.InteractedObjectId == parameters.QuestObjectId;
    }

    ORVANE_HANDLERS(OnObjectInteracted)
};

struct ZoneEnteredContext {
    Core::QuestObjectId ZoneId;
};

class ZoneEnteredTrigger final : public ScenarioTriggerBase<Rules::ZoneEnteredTriggerParameters, ZoneEnteredContext>,
                                 public Rules::ILocationScoped {
public:
    using Context = ZoneEnteredContext;

private:
    void OnPlayerEnteredZone(const Model::PlayerEnteredZoneEvent& entered) {
        TryExecuteScenarios({.ZoneId = entered.Id});
    }
    bool IsValid(const Context& context, const Rules::ZoneEnteredTriggerParameters& parameters) override {
        return context.ZoneId == parameters.ZoneId;
    }

    ORVANE_HANDLERS(OnPlayerEnteredZone)
};

} // namespace Orvane::Client::Scenarios
