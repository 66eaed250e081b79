#pragma once

#include "core/container/activator.h"
#include "core/container/destroy_token_source.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

// Installs the three rule services, ClientPlayerStorageService and the thirteen interfaces of exchange_apis.h, online
// or embedded. They wait for the registries of the package "exchange", which is for the caller to load.
class ExchangeApisActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<AnonymousConnector> connector;
    Need<IDIDestroyTokenSource> destroyTokenSource;

    ORVANE_FIELDS(connector, destroyTokenSource)
};

} // namespace Orvane::Services
