/*
 * Declares the call that registers the leaderboard's component types.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Leaderboards {

void RegisterLeaderboardTypes(Module& module);

} // namespace Orvane::Client::Leaderboards
