#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/async/task.h"
#include "platform/base/callback.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/file.h"
#include "platform/base/types/fields.h"

namespace Orvane::ResourceManagement {
struct ResourceLocation;
class ProvideHandle;
} // namespace Orvane::ResourceManagement

// The asset bundles that the store delivers in asset packs, rather than the package or a content server.
namespace Orvane::Client::ContentDelivery::StoreAssetDelivery {

// How the store delivers a pack; the loader reads it, the provider does not.
enum class DeliveryType : std::int32_t { None, InstallTime, FastFollow, OnDemand };
ORVANE_ENUM(DeliveryType, None, InstallTime, FastFollow, OnDemand)

// One bundle of the list.
struct AssetPackBundleConfig {
    // The internal id of the bundle's location, such as "store://" and the bundle's path.
    std::string InternalId;
    std::string AssetPackName;
    // The bundle's file inside the pack.
    std::string BundleName;
    StoreAssetDelivery::DeliveryType DeliveryType = StoreAssetDelivery::DeliveryType::None;

    ORVANE_FIELDS(InternalId, AssetPackName, BundleName, DeliveryType)
};

// Every bundle of the store's asset packs by the internal id of its location. Read once, never changed.
struct AssetPackConfig {
    OrderedMap<std::string, AssetPackBundleConfig> InternalIdToBundleConfig;
};

// The list that the build writes: "AssetPackConfig.json" among the assets that ship with the program.
namespace AssetPackConfigLoader {

Path ConfigPath();
// Fails with "Could not load 'AssetPackConfig.json' : " and the reason.
Task<AssetPackConfig> LoadAssetPackConfigAsync();
// The list read from the files that ship with the program, as a phone reads it; every platform reads it so.
Task<AssetPackConfig> LoadForAndroid();
// The same for a component: one of the two callbacks is called.
Task<> LoadAssetPackConfig(Callback<void(const AssetPackConfig&)> onSuccess,
                           Callback<void(const std::string&)> onFailure);
// Throws for malformed text, and for two entries of one internal id.
AssetPackConfig Deserialize(std::string_view json);

} // namespace AssetPackConfigLoader

namespace StoreContentUtils {

inline constexpr std::string_view InstallTimeLoadPath = "store://";

// Whether a store's asset pack holds the bundle: its internal id starts with "store://" or "httpstore://".
bool IsAssetPack(const ResourceManagement::ResourceLocation& location);
// What a provide request still has to download; 0 where that is not known. Content here is local.
std::int64_t GetBytesToDownload(const ResourceManagement::ProvideHandle& request);

} // namespace StoreContentUtils
} // namespace Orvane::Client::ContentDelivery::StoreAssetDelivery
