/*
 * Asks for the asset-pack configuration and, once it has arrived, plugs a bundle provider and an
 * id transform into the resource manager. The provider and the transformer are given the same
 * config and the same states object. A failed load is logged and leaves isInitialized false.
 */
#include "client/content_delivery/store_asset_delivery/content_init_singleton.h"

#include "platform/base/log.h"

namespace Orvane::Client::ContentDelivery::StoreAssetDelivery {

void ContentInitSingleton::Setup() {
    AssetPackConfigLoader::LoadAssetPackConfig({this, &ContentInitSingleton::OnConfigLoadSuccess},
                                               [](const std::string& message) { Log::Error(message); });
}

void ContentInitSingleton::OnConfigLoadSuccess(const AssetPackConfig& loaded) {
    // Must come first: GetProvider and the transformer below read the member.
    config = loaded;
    ResourceManagement::ResourceManager::ResourceProviders().push_back(GetProvider());
    locationTransformer = MakeRef<AssetPackLocationTransformer>(
        config, states, [](const ResourceManagement::ResourceLocation& location) { return location.InternalId; });
    // The installed function holds its own Ref to the transformer, so it does not go through this
    // component.
    ResourceManagement::ResourceManager::SetInternalIdTransformFunc(
        [transformer = locationTransformer](const ResourceManagement::ResourceLocation& location) {
            return transformer->AssetPackTransformFunc(location);
        });
    // Set last, so true means that both the provider and the transform are installed.
    isInitialized = true;
}

Ref<StoreAssetDeliveryAssetBundleProvider> ContentInitSingleton::GetProvider() {
    return MakeRef<StoreAssetDeliveryAssetBundleProvider>(
        [self = Handle<ContentInitSingleton>(this)](const AssetPackBundleConfig& bundleConfig,
                                                    const Ref<ResourceManagement::ProvideHandle>& request) {
            return self->LoaderFactory(bundleConfig, request);
        },
        config, states);
}

} // namespace Orvane::Client::ContentDelivery::StoreAssetDelivery
