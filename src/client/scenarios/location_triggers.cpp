/*
 * Fires from Init alone, and IsGlobalMapActive decides which of the two triggers speaks, so one
 * arrival never counts as both.
 */
#include "client/scenarios/location_triggers.h"

namespace Orvane::Client::Scenarios {

void LocationEnteredTrigger::Init() {
    if (!playerLocationState->IsGlobalMapActive) {
        TryExecuteScenarios({});
    }
}

// The context is empty, so the location is read from the state at the check.
bool LocationEnteredTrigger::IsValid(const EmptyContext&, const Rules::LocationEnteredTriggerParameters& parameters) {
    return Rules::MatchesOrUnspecified(parameters.LocationId, playerLocationState->CurrentLocationId);
}

void GlobalMapEnteredTrigger::Init() {
    if (playerLocationState->IsGlobalMapActive) {
        TryExecuteScenarios({});
    }
}

} // namespace Orvane::Client::Scenarios
