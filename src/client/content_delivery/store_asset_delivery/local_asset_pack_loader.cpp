/*
 * Answers pack requests from a folder on the device. Start launches a coroutine that waits a
 * frame, looks for the folder and then calls one of the two callbacks. GetPath builds on the same
 * folder as that check.
 */
#include "client/content_delivery/store_asset_delivery/local_asset_pack_loader.h"

#include "platform/base/async/waits.h"
#include "platform/device/data_folders.h"

namespace Orvane::Client::ContentDelivery::StoreAssetDelivery {

Ref<IAssetPackLoader> LocalAssetPackLoader::Create(const AssetPackBundleConfig& bundleConfig,
                                                   const Ref<ResourceManagement::ProvideHandle>&) {
    return MakeRef<LocalAssetPackLoader>(bundleConfig);
}

Path LocalAssetPackLoader::PackFolder() const {
    return DataFolders::ReadOnly() / "assets" / "asset_packs" / bundleConfig.AssetPackName;
}

void LocalAssetPackLoader::AddProviderInterface(Ref<ResourceManagement::ProvideHandle> request) {
    // Requests are only held here until Release clears them; the outcome goes out through the
    // callbacks of Start.
    waiting.push_back(std::move(request));
}

void LocalAssetPackLoader::Start(Callback<void(const AssetPackBundleConfig&)> onSuccess,
                                 Callback<void(const AssetPackBundleConfig&, const std::string&)> onFailure) {
    RetrieveAsync(std::move(onSuccess), std::move(onFailure));
}

Task<> LocalAssetPackLoader::RetrieveAsync(Callback<void(const AssetPackBundleConfig&)> onSuccess,
                                           Callback<void(const AssetPackBundleConfig&, const std::string&)> onFailure) {
    // Without this wait a callback could run inside Start, before the caller has finished its own
    // work.
    co_await NextFrame();
    if (File::DirectoryExists(PackFolder())) {
        onSuccess(bundleConfig);
    } else {
        onFailure(bundleConfig, "the pack is not on the device");
    }
}

std::string LocalAssetPackLoader::GetPath(const AssetPackBundleConfig& bundle) {
    // The folder comes from the loader's own config and only the file name from the argument, so
    // the bundle must belong to this pack.
    return (PackFolder() / bundle.BundleName).string();
}

} // namespace Orvane::Client::ContentDelivery::StoreAssetDelivery
