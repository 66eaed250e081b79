#include "client/development/development_tutorial.h"

#include <vector>

#include "configuration/core/location_constant.h"
#include "core/container/static_group.h"
#include "model/match/location_requests.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/base/log.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Development {

using Configuration::LocationConstant::HomeLocationId;

void DevelopmentTutorial::SkipTheTutorial() {
    store->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitHomeLocation},
                    State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation},
                    State::TutorialCompletedEvent{});
    for (const std::string_view told : ToldOnTheWay) {
        store->Dispatch(State::TutorialViewedEvent{.TutorialId = std::string(told)});
    }
    for (const Model::ActiveStep& step : std::vector(activeTutorialStepsState->ActiveSteps)) {
        Model::TutorialUtils::DeactivateTutorialStep(step.Id, *store, *activeTutorialStepsState);
    }
    // The start that follows the choice of a class goes where the player last was, which for a new player is the
    // keep.
    if (playerClassState->CurrentClassId.Value == 0) {
        store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = HomeLocationId});
        Log::Info("The tutorial is skipped; the player goes home once a class and a name are chosen");
        return;
    }
    Log::Info("The tutorial is skipped; the player goes home");
    StaticGroup::Instance()->Send(Model::LocationMatchMakingRequest{.LocationId = HomeLocationId});
}

} // namespace Orvane::Client::Development
