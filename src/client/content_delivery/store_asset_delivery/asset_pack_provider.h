#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "client/content_delivery/store_asset_delivery/asset_pack_config.h"
#include "platform/content/delivery/resource_providers.h"

namespace Orvane::Client::ContentDelivery::StoreAssetDelivery {

// Retrieves one asset pack from the store.
class IAssetPackLoader : public virtual Object {
public:
    // One more request waits for the pack.
    virtual void AddProviderInterface(Ref<ResourceManagement::ProvideHandle> request) = 0;
    // Calls exactly one of them once, with a bundle config of this loader's pack.
    virtual void Start(Callback<void(const AssetPackBundleConfig&)> onSuccess,
                       Callback<void(const AssetPackBundleConfig&, const std::string&)> onFailure) = 0;
    // The file of the bundle in the retrieved pack.
    virtual std::string GetPath(const AssetPackBundleConfig& bundleConfig) = 0;
    virtual void Release() = 0;
};

using AssetPackLoaderFactory = std::function<Ref<IAssetPackLoader>(const AssetPackBundleConfig& bundleConfig,
                                                                   const Ref<ResourceManagement::ProvideHandle>&)>;

// One requested bundle of a pack.
struct BundleState {
    // The bundle's file, once it is loaded from there.
    std::string Path;
    // The requests that wait for the pack, in the order they came.
    std::vector<Ref<ResourceManagement::ProvideHandle>> ProvideHandles;
};

// A pack that has been asked for.
struct AssetPackState {
    Ref<IAssetPackLoader> Loader;
    // By internal id, in the order the bundles were first requested.
    OrderedMap<std::string, BundleState> Bundles;
    bool IsDownloaded = false;
};

// The packs by name; the provider and the transformer share one.
class AssetPackStates final : public virtual Object {
public:
    OrderedMap<std::string, AssetPackState> Entries;
};

// Loads an asset-pack bundle once the store has its pack on the device; requests for bundles of a pack that is on its
// way wait for it. Every other location goes to the standard provider.
class StoreAssetDeliveryAssetBundleProvider final : public ResourceManagement::AssetBundleProvider {
public:
    StoreAssetDeliveryAssetBundleProvider(AssetPackLoaderFactory loaderFactory, AssetPackConfig config,
                                          Ref<AssetPackStates> assetPackStates);
    // For the content system's creation by type: with an empty list, every location falls through.
    StoreAssetDeliveryAssetBundleProvider();

    void Release(const ResourceManagement::ResourceLocation& location, const Ref<Object>& asset) override;
    void Provide(Ref<ResourceManagement::ProvideHandle> request) override;
    std::string CreateCacheKeyForLocation(const ResourceManagement::ResourceLocation& location,
                                          Type desiredType) const override;

private:
    void LoadBundle(const Ref<ResourceManagement::ProvideHandle>& request, BundleState& bundleState,
                    std::string bundlePath);
    void OnDownloadSuccess(const AssetPackBundleConfig& bundleConfig);
    void OnFail(const AssetPackBundleConfig& bundleConfig, const std::string& message);

    AssetPackLoaderFactory loaderFactory;
    AssetPackConfig config;
    Ref<AssetPackStates> assetPackStates;
    // The error of the latest failed pack, for the request whose loader failed inside Start.
    std::exception_ptr lastFailure;
};

// Tells the content system where the bundles of retrieved packs lie.
class AssetPackLocationTransformer final : public virtual Object {
public:
    AssetPackLocationTransformer(AssetPackConfig config, Ref<AssetPackStates> states,
                                 ResourceManagement::InternalIdTransform defaultTransformFunction);

    // What the content system installs as its internal-id transform.
    std::string AssetPackTransformFunc(const ResourceManagement::ResourceLocation& location) const;

private:
    std::string TransformToAssetPack(const ResourceManagement::ResourceLocation& location) const;

    AssetPackConfig config;
    Ref<AssetPackStates> states;
    ResourceManagement::InternalIdTransform defaultTransformFunction;
};

} // namespace Orvane::Client::ContentDelivery::StoreAssetDelivery
