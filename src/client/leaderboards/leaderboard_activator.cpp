/*
 * Registers the rating services activator, then the leaderboard state service and its controller,
 * in the given tree. Nothing is awaited, so the returned task is an empty one.
 */
#include "client/leaderboards/leaderboard_activator.h"

#include "client/leaderboards/leaderboards_state_controller.h"
#include "client/leaderboards/leaderboards_state_service.h"
#include "services/ratings/rating_services_activator.h"

namespace Orvane::Client::Leaderboards {

Task<> LeaderboardActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<Services::RatingServicesActivator>();
    tree.Register<LeaderboardsStateService>();
    tree.Register<LeaderboardsStateController>();
    return {};
}

} // namespace Orvane::Client::Leaderboards
