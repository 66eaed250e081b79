#pragma once

#include "core/container/activator.h"

namespace Orvane::Services {
struct AnonymousConnector;
}

namespace Orvane::Client::MatchFlow {

// Registers the match flow of the static group: the match switcher, and the matchmaking of local or online play.
class GroupMatchMakingActivator final : public IDependencyActivator {
public:
    explicit GroupMatchMakingActivator(Ref<Services::AnonymousConnector> connector) : connector(std::move(connector)) {}

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<Services::AnonymousConnector> connector;
};

} // namespace Orvane::Client::MatchFlow
