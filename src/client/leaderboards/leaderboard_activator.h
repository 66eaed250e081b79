#pragma once

#include "core/container/activator.h"

namespace Orvane::Client::Leaderboards {

// Installs the ratings, online or local, with the table of ranks that the badges read and what fills it.
class LeaderboardActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

} // namespace Orvane::Client::Leaderboards
