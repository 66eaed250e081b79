#pragma once

#include "core/container/activator.h"
#include "core/store/store.h"

namespace Orvane::Client::Scenarios {

// Installs the scenarios into the static group: their package, the service that runs them, and the client states that
// their actions write.
class ScenarioPackageActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<IStore> store;

    ORVANE_FIELDS(store)
};

} // namespace Orvane::Client::Scenarios
