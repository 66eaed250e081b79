#pragma once

#include "core/container/activator.h"

namespace Orvane::Services {

struct AnonymousConnector;

// The catalogue, the goods packs and their services, and buying for currency.
class ShopPackageActivator final : public SceneDependencyActivator {
public:
    static void Install(DependencyTree& tree);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

namespace ShopAvailabilityServiceActivator {

void Install(DependencyTree& tree);

} // namespace ShopAvailabilityServiceActivator

// Chooses between the embedded and the online purchase.
class MetaShopServerSelectedActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<AnonymousConnector> connector;

    ORVANE_FIELDS(connector)
};

} // namespace Orvane::Services
