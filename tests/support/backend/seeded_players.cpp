#include "support/backend/seeded_players.h"

#include "configuration/core/location_constant.h"
#include "state/global_map/global_map_state.h"
#include "state/player/last_online_time_state.h"
#include "state/player/player_location_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Testing {

StoreEvents ThroughTheTutorialInTheCamp() {
    return {State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitHomeLocation},
            State::TutorialCompletedEvent{},
            State::PlayerCurrentLocationChangedEvent{.LocationId = Configuration::LocationConstant::HomeLocationId},
            State::GlobalMapIsActiveStateChangedEvent{.IsActive = false},
            State::LastOnlineTimeChangedEvent{.Value = DateTime::UtcNow()},
            State::EnterRewardCollectedEvent{.CollectedTime = DateTime::UtcNow(), .Version = 1, .Day = 1}};
}

} // namespace Orvane::Testing
