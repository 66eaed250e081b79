#pragma once

#include "battle/client/locations/activity_points_state.h"
#include "client/analytics/analytics_controller_base.h"
#include "client/match_flow/game_in_group_analytics_provider.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/flow_events.h"
#include "model/match/location_requests.h"
#include "model/party/custom_party_states.h"
#include "platform/base/time/date_time.h"
#include "state/inventory/player_inventory_state.h"
#include "state/locations/location_rewards_state.h"

namespace Orvane::Client::Analytics {

// Reports that the player has collected a location's rewards, with the party and the preset carried.
class LocationAnalyticsController final : public AnalyticsControllerBase {
    void OnLocationRewardsAreCollected(const State::LocationRewardCollectedEvent&);

    Need<Model::PlayerInGameState> playerInGameState;
    Need<Model::CustomPartyState> customPartyState;
    Need<Battle::ActivityPointsState> activityPointsState;
    Need<State::PlayerInventoryState> playerInventoryState;
    Need<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;
    int rewardsLevel = 0;

    ORVANE_FIELDS(playerInGameState, customPartyState, activityPointsState, playerInventoryState,
                  gameInGroupAnalyticsProvider)
    ORVANE_HANDLERS(OnLocationRewardsAreCollected)
};

// Reports how long the player stayed in a location, from its load to the end of the exit, by the device's clock.
class LocationTimeAnalyticsController final : public AnalyticsControllerBase {
    void Init() override { enterTime = DateTime::LocalNow(); }
    void OnExitFinished(const Model::ExitFromLocationFinishedEvent&);

    Need<Model::LoadCompleted> loadCompleted;
    Need<MatchFlow::GameInGroupAnalyticsProvider> gameInGroupAnalyticsProvider;
    DateTime enterTime;
    DateTime exitTime;

    ORVANE_FIELDS(loadCompleted, gameInGroupAnalyticsProvider)
    ORVANE_HANDLERS(OnExitFinished)
};

} // namespace Orvane::Client::Analytics
