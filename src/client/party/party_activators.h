#pragma once

#include "core/container/activator.h"
#include "core/container/destroy_token_source.h"
#include "core/store/store.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Client::Party {

namespace CustomPartyActivator {

// The whole feature: its configuration package, controllers, states and services. Only CustomPartyLeaveController is
// left to the scene.
void Install(DependencyTree& tree);

} // namespace CustomPartyActivator

namespace CustomPartyControllersActivator {

void Install(DependencyTree& tree);

} // namespace CustomPartyControllersActivator

// Starts without a party, and picks the online or the local services.
class CustomPartyServicesActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<Services::AnonymousConnector> connector;
    Need<IDIDestroyTokenSource> destroyTokenSource;
    Need<IStore> store;

    ORVANE_FIELDS(connector, destroyTokenSource, store)
};

} // namespace Orvane::Client::Party
