#pragma once

#include "core/container/activator.h"

namespace Orvane::Services {
struct AnonymousConnector;
}

namespace Orvane::Client {

// The first activator of the entry scene: queues the steps that lead from the configuration to the first scene.
class ClientStartActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

// Once the server is settled: the privacy check online, and none in local play.
class ClientStartServerSelectedActivator final : public IDependencyActivator {
public:
    explicit ClientStartServerSelectedActivator(Ref<Services::AnonymousConnector> connector);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<Services::AnonymousConnector> connector;
};

} // namespace Orvane::Client
