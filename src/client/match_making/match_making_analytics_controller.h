/*
 * Keeps the state of one search between the request that starts it and the load or cancellation
 * that ends it. The request handlers go through StartSearch, the two others, for a raid, through
 * SendSearchEvent.
 */
#pragma once

#include <string>

#include "client/analytics/analytics_controller_base.h"
#include "model/match/location_requests.h"
#include "model/match/match_is_loading.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/global_map/node_registry.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Client::MatchMaking {

// Tells analytics which kind of game the player chose, and how long a group search took or when it was given up.
class MatchMakingAnalyticsController final : public Analytics::AnalyticsControllerBase {
public:
    void OnLocationMatchMakingRequest(const Model::LocationMatchMakingRequest& request);
    void OnLocationsMatchMakingRequest(const Model::LocationsMatchMakingRequest& request);
    // Bound with OnDefined, so it runs when MatchIsLoading becomes defined.
    void OnGoToMatch(const Model::MatchIsLoading& loading);
    void OnCancel(const Model::LocationMatchMakingCancellationRequest& request);

private:
    void StartSearch(Rules::MatchType type, std::string typeName, Core::LocationId target);
    void SendSearchEvent(std::string_view eventId);

    Need<Rules::LocationRegistry> locationRegistry;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictions;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodes;

    Rules::MatchType matchType{};
    std::string gameType;
    // Clock::RealTime at the request, the point from which the search time is counted.
    float searchStartTime = 0;
    int maxLocationPlayerTier = 0;
    // Holds a default value for a search over several locations.
    Core::LocationId targetLocationId;
    // Set by the first cancellation whatever the match type, cleared by the next request.
    bool wasMatchmakingCancelled = false;

    ORVANE_FIELDS(locationRegistry, reputationRestrictions, globalMapNodes)
    ORVANE_HANDLERS(OnLocationMatchMakingRequest, OnLocationsMatchMakingRequest, (OnGoToMatch, OnDefined), OnCancel)
};

} // namespace Orvane::Client::MatchMaking
