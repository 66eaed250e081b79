#pragma once

#include "client/content_delivery/store_asset_delivery/asset_pack_provider.h"
#include "platform/scene/component.h"

namespace Orvane::Client::ContentDelivery::StoreAssetDelivery {

// Installs the asset-pack layer from a scene object, for builds that do so rather than in a start-up step. A subclass
// gives the store's loader.
class ContentInitSingleton : public Component {
public:
    bool IsInitialized() const { return isInitialized; }

    // Reads the list, then adds the provider and installs the transform.
    void Setup();

protected:
    virtual Ref<IAssetPackLoader> LoaderFactory(const AssetPackBundleConfig& bundleConfig,
                                                const Ref<ResourceManagement::ProvideHandle>& request) = 0;
    virtual void PreloadCorePacks() {}

    void OnFirstFrame() override { PreloadCorePacks(); }

private:
    void OnConfigLoadSuccess(const AssetPackConfig& loaded);
    Ref<StoreAssetDeliveryAssetBundleProvider> GetProvider();

    bool isInitialized = false;
    Ref<AssetPackLocationTransformer> locationTransformer;
    AssetPackConfig config;
    Ref<AssetPackStates> states = MakeRef<AssetPackStates>();
};

} // namespace Orvane::Client::ContentDelivery::StoreAssetDelivery
