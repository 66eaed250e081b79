#pragma once

#include "core/container/activator.h"

namespace Orvane::Services {

// Stands under the static group's builder. Once a server is selected it brings up the meta store, online or local, and
// puts every stored state of the player into the store. Online, IMetaStoreTransactionOrchestrator and
// MetaStoreEventSourcingMiddleware are defined only when the states are there.
class MetaStorePackageActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

} // namespace Orvane::Services
