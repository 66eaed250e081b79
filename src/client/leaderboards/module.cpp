/*
 * Adds the leaderboard's component types, from the screen, its button and the season timer to the
 * three of the class filter, to the given module in a single call.
 */
#include "client/leaderboards/module.h"

#include "client/leaderboards/leaderboard_filter.h"
#include "client/leaderboards/leaderboard_screen.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Leaderboards {

void RegisterLeaderboardTypes(Module& module) {
    module.Add<LeaderboardScreenRootUIComponent, LeaderboardHudButtonRootUIComponent, LeaderboardTimerUIComponent,
               LeaderboardClassFilterUIComponent, LeaderboardClassFilterGroupUIComponent,
               LeaderboardClassFilterElementUIComponent>();
}

} // namespace Orvane::Client::Leaderboards
