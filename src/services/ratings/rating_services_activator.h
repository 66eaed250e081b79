#pragma once

#include "core/container/activator.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

// Defines the online or the local IRatingService, and the RatingProvider over it.
class RatingServicesActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<AnonymousConnector> connector;

    ORVANE_FIELDS(connector)
};

} // namespace Orvane::Services
