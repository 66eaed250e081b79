/*
 * Declares triggers whose moment is their own Init: they have no handlers, so later changes of the
 * player's location state do not fire them again. Init looks at the state and starts the scenarios
 * with an empty context, and IsValid then decides for each set of parameters.
 */
#pragma once

#include "client/scenarios/scenario_trigger_base.h"
#include "model/flow/flow_events.h"
#include "rules/scenarios/trigger_parameters.h"
#include "state/player/player_location_state.h"

// Triggers that fire once, when a scene of their scope has finished loading.
namespace Orvane::Client::Scenarios {

// Serves no scope, so it is never made.
class NoneTrigger final : public ScenarioTriggerBase<Rules::NoneTriggerParameters, EmptyContext> {
    bool IsValid(const EmptyContext&, const Rules::NoneTriggerParameters&) override { return true; }
};

class LocationEnteredTrigger final : public ScenarioTriggerBase<Rules::LocationEnteredTriggerParameters, EmptyContext>,
                                     public Rules::ILocationScoped {
    void Init() override;
    bool IsValid(const EmptyContext& context, const Rules::LocationEnteredTriggerParameters& parameters) override;

    // No method reads this; it is needed so that Init belongs to a loaded scene.
    Need<Model::LoadCompleted> loadCompleted;
    Need<State::PlayerLocationState> playerLocationState;

    ORVANE_FIELDS(loadCompleted, playerLocationState)
};

class GlobalMapEnteredTrigger final : public ScenarioTriggerBase<Rules::EnterGlobalMapTriggerParameters, EmptyContext>,
                                      public Rules::IGlobalMapScoped {
    void Init() override;
    // The parameters narrow nothing: Init has already made sure that the global map is active.
    bool IsValid(const EmptyContext&, const Rules::EnterGlobalMapTriggerParameters&) override { return true; }

    Need<Model::LoadCompleted> loadCompleted;
    Need<State::PlayerLocationState> playerLocationState;

    ORVANE_FIELDS(loadCompleted, playerLocationState)
};

} // namespace Orvane::Client::Scenarios
