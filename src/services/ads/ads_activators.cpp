/*
 * Sets up rewarded ads in two stages: the first prepares the runtime state and registers the
 * "shop.ads" configuration, the second reads the settings and picks the real or the disabled
 * provider.
 */
#include "services/ads/ads_activators.h"

#include "configuration/packages/config_activators.h"
#include "platform/device/device.h"
#include "services/ads/ads_provider_service.h"

namespace Orvane::Services {

Task<> ShopAdsPackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    store->Dispatch(InitializeState::Of<Model::AdsRuntimeState>());
    tree.Register<Configuration::LoadConfigsActivator>("shop.ads");
    // The choice of provider sits in an activator of its own because it needs the loaded settings.
    tree.Register<ShopAdsServicesActivator>();
    return {};
}

Task<> ShopAdsServicesActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    const Rules::AdsSettingsEntry& entry = settings->GetSingleton();
    // The comparison is strict: a device with exactly the threshold's memory gets the disabled
    // provider.
    const bool isStrongEnough = Device::Info().SystemMemorySize > entry.WeakDeviceThreshold;
    if (entry.AdsEnabled && isStrongEnough && ShopAdsPackageActivator::IsAdsEnabledByDefault) {
        tree.Register<AdsProviderService>(tree.TargetGroup());
    } else {
        tree.Register<DisabledAdsProviderService>();
    }
    return {};
}

} // namespace Orvane::Services
