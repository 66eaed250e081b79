/*
 * Serves asset-pack bundles by fetching the pack first and then letting the standard provider load
 * the bundle from the pack's file. The first request for a pack creates its state and starts a
 * loader; later ones join the waiting list, which the loader's success or failure empties. The
 * provider records each bundle's file in the shared AssetPackStates, and the transformer reads it
 * there to turn an internal id into that path. Releasing the last bundle of a pack drops its
 * loader and state.
 */
#include "client/content_delivery/store_asset_delivery/asset_pack_provider.h"

#include "platform/base/exception.h"
#include "platform/base/log.h"

namespace Orvane::Client::ContentDelivery::StoreAssetDelivery {

using ResourceManagement::ProvideHandle;
using ResourceManagement::ResourceLocation;

StoreAssetDeliveryAssetBundleProvider::StoreAssetDeliveryAssetBundleProvider(AssetPackLoaderFactory loaderFactory,
                                                                             AssetPackConfig config,
                                                                             Ref<AssetPackStates> assetPackStates)
    : loaderFactory(std::move(loaderFactory)), config(std::move(config)), assetPackStates(std::move(assetPackStates)) {}

// The shared states stay null here. That holds because the empty list sends Provide to the base
// class, and makes Release return, before either touches them.
StoreAssetDeliveryAssetBundleProvider::StoreAssetDeliveryAssetBundleProvider() {
    Log::Info("Test StoreAssetDeliveryAssetBundleProvider created");
}

void StoreAssetDeliveryAssetBundleProvider::Provide(Ref<ProvideHandle> request) {
    const ResourceLocation& location = *request->Location;
    const AssetPackBundleConfig* entry = config.InternalIdToBundleConfig.Find(location.InternalId);
    if (!StoreContentUtils::IsAssetPack(location) || !entry) {
        AssetBundleProvider::Provide(std::move(request));
        return;
    }
    const AssetPackBundleConfig bundleConfig = *entry;
    if (!assetPackStates->Entries.Find(bundleConfig.AssetPackName)) {
        // The entry has to exist before Start, since both callbacks find the pack by name and may
        // run inside that call.
        AssetPackState& created = assetPackStates->Entries.Add(bundleConfig.AssetPackName, {});
        created.Loader = loaderFactory(bundleConfig, request);
        // This extra reference keeps the loader alive through Start: a failure inside it removes
        // the state, which holds the other reference.
        const Ref<IAssetPackLoader> loader = created.Loader;
        // The loader may answer at once, before the bundle below has a state.
        lastFailure = nullptr;
        loader->Start({this, &StoreAssetDeliveryAssetBundleProvider::OnDownloadSuccess},
                      {this, &StoreAssetDeliveryAssetBundleProvider::OnFail});
    }
    // Looked up again instead of reusing the reference from above, which is dangling if OnFail has
    // removed the entry during Start.
    AssetPackState* pack = assetPackStates->Entries.Find(bundleConfig.AssetPackName);
    if (!pack) {
        // The loader failed inside Start: this request fails with its reason, as a waiting one would.
        request->Complete(nullptr, false,
                          lastFailure
                              ? std::exchange(lastFailure, nullptr)
                              : std::make_exception_ptr(Exception("Could not load " + bundleConfig.AssetPackName)));
        return;
    }
    BundleState& bundle = pack->Bundles.GetOrCreate(location.InternalId);
    // Also taken when the loader succeeded inside Start: OnDownloadSuccess then found no bundles
    // to serve, so this request has to load its own.
    if (pack->IsDownloaded) {
        LoadBundle(request, bundle, pack->Loader->GetPath(bundleConfig));
        return;
    }
    bundle.ProvideHandles.push_back(request);
    pack->Loader->AddProviderInterface(request);
}

void StoreAssetDeliveryAssetBundleProvider::LoadBundle(const Ref<ProvideHandle>& request, BundleState& bundleState,
                                                       std::string bundlePath) {
    // The path must be stored before the base class provides the bundle, because the transformer
    // reads it from the shared state to resolve the location.
    bundleState.Path = std::move(bundlePath);
    AssetBundleProvider::Provide(request);
}

void StoreAssetDeliveryAssetBundleProvider::OnDownloadSuccess(const AssetPackBundleConfig& bundleConfig) {
    AssetPackState& pack = assetPackStates->Entries.At(bundleConfig.AssetPackName);
    // Set before the waiting requests are served, so a request for this pack that arrives
    // meanwhile loads directly instead of queuing.
    pack.IsDownloaded = true;
    for (auto& [internalId, bundle] : pack.Bundles) {
        const std::string path = pack.Loader->GetPath(config.InternalIdToBundleConfig.At(internalId));
        // The exchange empties the list before the first request runs, so no request is served
        // twice and the loop walks a list that nobody else can change.
        for (const Ref<ProvideHandle>& request : std::exchange(bundle.ProvideHandles, {})) {
            LoadBundle(request, bundle, path);
        }
    }
}

void StoreAssetDeliveryAssetBundleProvider::OnFail(const AssetPackBundleConfig& bundleConfig,
                                                   const std::string& message) {
    AssetPackState* found = assetPackStates->Entries.Find(bundleConfig.AssetPackName);
    if (!found) {
        return;
    }
    // The state is taken out of the shared map before any request completes. A request repeated
    // from a completion therefore finds no entry and starts a new loader, rather than joining the
    // failed pack.
    AssetPackState pack = std::move(*found);
    assetPackStates->Entries.Remove(bundleConfig.AssetPackName);
    const auto error =
        std::make_exception_ptr(Exception("Could not load " + bundleConfig.AssetPackName + ": " + message));
    lastFailure = error;
    for (auto& [internalId, bundle] : pack.Bundles) {
        for (const Ref<ProvideHandle>& request : std::exchange(bundle.ProvideHandles, {})) {
            request->Complete(nullptr, false, error);
        }
    }
}

void StoreAssetDeliveryAssetBundleProvider::Release(const ResourceLocation& location, const Ref<Object>& asset) {
    AssetBundleProvider::Release(location, asset);
    const AssetPackBundleConfig* entry = config.InternalIdToBundleConfig.Find(location.InternalId);
    if (!entry) {
        return;
    }
    AssetPackState* pack = assetPackStates->Entries.Find(entry->AssetPackName);
    // A listed bundle may have no pack state, for instance after OnFail has removed it; there is
    // then no loader to release.
    if (!pack) {
        return;
    }
    pack->Bundles.Remove(location.InternalId);
    // The count covers bundles requested and not yet released, not all bundles in the pack. With
    // two requested, the first release leaves 1 and keeps the loader; the second reaches 0 and
    // drops it, and a later request starts afresh.
    if (pack->Bundles.Count() == 0) {
        pack->Loader->Release();
        assetPackStates->Entries.Remove(entry->AssetPackName);
    }
}

std::string StoreAssetDeliveryAssetBundleProvider::CreateCacheKeyForLocation(const ResourceLocation& location,
                                                                             Type desiredType) const {
    return AssetBundleProvider::CreateCacheKeyForLocation(location, desiredType);
}

AssetPackLocationTransformer::AssetPackLocationTransformer(
    AssetPackConfig config, Ref<AssetPackStates> states,
    ResourceManagement::InternalIdTransform defaultTransformFunction)
    : config(std::move(config)),
      states(std::move(states)),
      defaultTransformFunction(std::move(defaultTransformFunction)) {}

std::string AssetPackLocationTransformer::AssetPackTransformFunc(const ResourceLocation& location) const {
    return TransformToAssetPack(location);
}

std::string AssetPackLocationTransformer::TransformToAssetPack(const ResourceLocation& location) const {
    const bool isBundle = location.ResourceType == TypeId<ResourceManagement::AssetBundleResource>();
    const AssetPackBundleConfig* entry = config.InternalIdToBundleConfig.Find(location.InternalId);
    // All three conditions are needed: another resource type, a foreign prefix or an unlisted id
    // goes to the default transform.
    if (isBundle && StoreContentUtils::IsAssetPack(location) && entry) {
        if (const AssetPackState* pack = states->Entries.Find(entry->AssetPackName)) {
            // The path stays empty until LoadBundle fills it. While a pack is on its way, its
            // bundles therefore resolve through the default transform, and afterwards to the file
            // inside the pack.
            if (const BundleState* bundle = pack->Bundles.Find(location.InternalId); bundle && !bundle->Path.empty()) {
                return bundle->Path;
            }
        }
    }
    return defaultTransformFunction(location);
}

} // namespace Orvane::Client::ContentDelivery::StoreAssetDelivery
