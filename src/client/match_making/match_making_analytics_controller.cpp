/*
 * Turns match making requests and what became of them into events of the Matchmaking group. A
 * request overwrites the type, start time, target and player tier of the search before it and
 * sends game_type_selected. A later load or cancellation reads the same fields, so its numbers
 * belong to the latest request. Only a raid search reports how it ended.
 */
#include "client/match_making/match_making_analytics_controller.h"

#include "client/analytics/analytics_vocabulary.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "rules/reputation/restriction_providers.h"
#include "state/global_map/global_map_state.h"

namespace Orvane::Client::MatchMaking {

void MatchMakingAnalyticsController::OnLocationMatchMakingRequest(const Model::LocationMatchMakingRequest& request) {
    // Any type but a raid, hubs and farms included, is reported as solo.
    const Rules::MatchType type = locationRegistry->Get(request.LocationId).MatchType;
    StartSearch(type, type == Rules::MatchType::Raid ? "group" : "solo", request.LocationId);
}

void MatchMakingAnalyticsController::OnLocationsMatchMakingRequest(const Model::LocationsMatchMakingRequest&) {
    // No single location is chosen here, so the events of this search carry a default location id.
    StartSearch(Rules::MatchType::Raid, "fast_party", Core::LocationId());
}

void MatchMakingAnalyticsController::StartSearch(Rules::MatchType type, std::string typeName, Core::LocationId target) {
    wasMatchmakingCancelled = false;
    searchStartTime = Clock::RealTime();
    matchType = type;
    gameType = std::move(typeName);
    targetLocationId = target;
    const Ref<State::GlobalMapState> globalMap = Store->Get<State::GlobalMapState>();
    const State::GlobalMapState empty;
    // Read once at the start, so the end event reports the tier the player had when the search
    // began; a missing global map counts as an empty one.
    maxLocationPlayerTier = Rules::LocationTierUtils::GetPlayerTier(
        globalMap ? *globalMap : empty, reputationRestrictions->GlobalMapNodeRestrictions(),
        reputationRestrictions->RestrictionService(), *globalMapNodes);
    SendEvent(Analytics::AnalyticsEvents::EventGroups::Matchmaking, "game_type_selected",
              [this](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetEntityId(targetLocationId.Value).SetCustom("game_type", gameType);
              });
}

void MatchMakingAnalyticsController::OnGoToMatch(const Model::MatchIsLoading&) {
    if (matchType == Rules::MatchType::Raid) {
        SendSearchEvent("group_search_completed");
    }
}

void MatchMakingAnalyticsController::OnCancel(const Model::LocationMatchMakingCancellationRequest&) {
    // A repeated cancellation of one search is ignored until StartSearch clears the flag.
    if (wasMatchmakingCancelled) {
        return;
    }
    if (matchType == Rules::MatchType::Raid) {
        SendSearchEvent("group_search_cancelled");
    }
    wasMatchmakingCancelled = true;
}

void MatchMakingAnalyticsController::SendSearchEvent(std::string_view eventId) {
    // The fraction is dropped: a search from 10.5 to 23.2 lasts 12.7 and is sent as 12.
    const std::int64_t seconds = TruncateToInt<std::int64_t>(Clock::RealTime() - searchStartTime);
    SendEvent(Analytics::AnalyticsEvents::EventGroups::Matchmaking, eventId,
              [this, seconds](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetEntityId(targetLocationId.Value)
                      .SetCustom("group_search_time", seconds)
                      .SetCustom("player_max_location_tier", static_cast<std::int64_t>(maxLocationPlayerTier));
              });
}

} // namespace Orvane::Client::MatchMaking
