#pragma once

#include "core/container/activator.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

// The client service, over the backend or, in local play, over the shared rules.
class BattlePassServiceActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<AnonymousConnector> connector;

    ORVANE_FIELDS(connector)
};

// The packages "battlepass" and "battlepass.client", and the service.
class BattlePassPackageActivator final : public SceneDependencyActivator {
public:
    static void Install(DependencyTree& tree);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

} // namespace Orvane::Services
