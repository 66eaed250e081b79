/*
 * Reads the JSON list of asset-pack bundles from the read-only data folder and indexes it by
 * internal id, for the provider and the transformer to look bundles up. Both ways of loading share
 * the path, the one-frame wait and Deserialize; they differ in how a missing file is reported, by
 * exception or by callback. The utilities at the end recognise asset-pack locations by their
 * prefix alone, without the list.
 */
#include "client/content_delivery/store_asset_delivery/asset_pack_config.h"

#include "platform/base/async/waits.h"
#include "platform/base/exception.h"
#include "platform/base/json/json.h"
#include "platform/content/delivery/resource_providers.h"
#include "platform/device/data_folders.h"

namespace Orvane::Client::ContentDelivery::StoreAssetDelivery {
namespace {

constexpr std::string_view FileName = "AssetPackConfig.json";
constexpr std::string_view HttpStorePrefix = "httpstore://";

// The form in which the build writes the list.
struct AssetPackSerializable {
    // The field name is also the name the JSON is read by, so renaming it would break reading
    // existing lists.
    std::vector<AssetPackBundleConfig> Entries;

    ORVANE_FIELDS(Entries)
};

std::string LoadFailure(std::string_view reason) {
    return "Could not load 'AssetPackConfig.json' : " + std::string(reason);
}

// Reads the file as a request would fetch it, after a frame.
Task<std::optional<std::string>> RequestAsync(Path path) {
    co_await NextFrame();
    co_return File::TryRead(path);
}

} // namespace

Path AssetPackConfigLoader::ConfigPath() {
    return DataFolders::ReadOnly() / "assets" / FileName;
}

AssetPackConfig AssetPackConfigLoader::Deserialize(std::string_view json) {
    AssetPackConfig config;
    for (AssetPackBundleConfig& entry : FromJson<AssetPackSerializable>(json).Entries) {
        // The key is copied out first, because the next line moves the whole entry, its InternalId
        // included.
        std::string key = entry.InternalId;
        config.InternalIdToBundleConfig.Add(std::move(key), std::move(entry));
    }
    return config;
}

Task<AssetPackConfig> AssetPackConfigLoader::LoadAssetPackConfigAsync() {
    co_return co_await LoadForAndroid();
}

Task<AssetPackConfig> AssetPackConfigLoader::LoadForAndroid() {
    const Path path = ConfigPath();
    const std::optional<std::string> text = co_await RequestAsync(path);
    // Only a file that could not be read ends here; an empty file still yields text and goes on to
    // Deserialize.
    if (!text) {
        throw IOException(LoadFailure("There is no file at " + path.string()));
    }
    co_return Deserialize(*text);
}

Task<> AssetPackConfigLoader::LoadAssetPackConfig(Callback<void(const AssetPackConfig&)> onSuccess,
                                                  Callback<void(const std::string&)> onFailure) {
    const Path path = ConfigPath();
    const std::optional<std::string> text = co_await RequestAsync(path);
    if (!text) {
        onFailure(LoadFailure("There is no file at " + path.string()));
        co_return;
    }
    onSuccess(Deserialize(*text));
}

bool StoreContentUtils::IsAssetPack(const ResourceManagement::ResourceLocation& location) {
    return location.InternalId.starts_with(InstallTimeLoadPath) || location.InternalId.starts_with(HttpStorePrefix);
}

std::int64_t StoreContentUtils::GetBytesToDownload(const ResourceManagement::ProvideHandle&) {
    // The request is not examined: the answer is 0 for every one.
    return 0;
}

} // namespace Orvane::Client::ContentDelivery::StoreAssetDelivery
