#pragma once

#include "client/content_delivery/store_asset_delivery/asset_pack_provider.h"

namespace Orvane::Client::ContentDelivery::StoreAssetDelivery {

// Stands in for the store's asset delivery, which this machine has not: a pack is a folder of that name in
// "asset_packs" beside the program's assets, retrieved on the next frame. A missing folder fails the pack.
class LocalAssetPackLoader final : public IAssetPackLoader {
public:
    explicit LocalAssetPackLoader(AssetPackBundleConfig bundleConfig) : bundleConfig(std::move(bundleConfig)) {}

    // One loader for each pack, as the start-up step asks of its factory.
    static Ref<IAssetPackLoader> Create(const AssetPackBundleConfig& bundleConfig,
                                        const Ref<ResourceManagement::ProvideHandle>& request);

    void AddProviderInterface(Ref<ResourceManagement::ProvideHandle> request) override;
    void Start(Callback<void(const AssetPackBundleConfig&)> onSuccess,
               Callback<void(const AssetPackBundleConfig&, const std::string&)> onFailure) override;
    std::string GetPath(const AssetPackBundleConfig& bundle) override;
    void Release() override { waiting.clear(); }

private:
    Task<> RetrieveAsync(Callback<void(const AssetPackBundleConfig&)> onSuccess,
                         Callback<void(const AssetPackBundleConfig&, const std::string&)> onFailure);
    Path PackFolder() const;

    AssetPackBundleConfig bundleConfig;
    std::vector<Ref<ResourceManagement::ProvideHandle>> waiting;
};

} // namespace Orvane::Client::ContentDelivery::StoreAssetDelivery
