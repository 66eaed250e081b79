#pragma once

#include "core/container/activator.h"

namespace Orvane::Services {

struct AnonymousConnector;

// Defines the loader of all packages: of the version that the backend has, or in local play of that of the build.
class ConfigurationLoaderActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<AnonymousConnector> connector;

    ORVANE_FIELDS(connector)
};

} // namespace Orvane::Services
