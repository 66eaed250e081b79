#pragma once

#include "core/container/activator.h"
#include "core/store/store.h"
#include "rules/shop/config/ads_registries.h"

namespace Orvane::Services {

// Rewarded ads. It must have run before any screen offers one.
class ShopAdsPackageActivator final : public SceneDependencyActivator {
public:
    static constexpr bool IsAdsEnabledByDefault = true;

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<IStore> store;

    ORVANE_FIELDS(store)
};

// Decides, once, whether this device gets ads.
class ShopAdsServicesActivator final : public IDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<Rules::AdsSettingsRegistry> settings;

    ORVANE_FIELDS(settings)
};

} // namespace Orvane::Services
