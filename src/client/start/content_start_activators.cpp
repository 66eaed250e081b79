/*
 * Prepares the content, fonts, texts, downloads and static canvas that the client's screens draw
 * on. The delivery activator sets up the static ResourceManager and BundleCache and returns
 * ContentInitialized, which FontLoadActivator declares as a need. Fonts and texts both follow the
 * locale held in LocalizationState. The resource providers and the canvas slot outlast a single
 * activation, so a repeated one looks for the earlier work first.
 */
#include "client/start/content_start_activators.h"

#include "client/content_delivery/download_controller.h"
#include "client/content_delivery/download_progress_activator.h"
#include "client/content_delivery/store_asset_delivery/asset_pack_config.h"
#include "client/content_delivery/store_asset_delivery/asset_pack_provider.h"
#include "client/content_delivery/store_asset_delivery/local_asset_pack_loader.h"
#include "configuration/localization/localization_loader.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "configuration/registry/config_data.h"
#include "configuration/registry/config_serializer.h"
#include "core/container/group_component.h"
#include "core/container/markers.h"
#include "core/content/content_extensions.h"
#include "core/store/store.h"
#include "model/content_delivery/download_state.h"
#include "platform/base/async/waits.h"
#include "platform/base/process_state.h"
#include "platform/content/delivery/bundle_cache.h"
#include "platform/content/delivery/resource_providers.h"
#include "platform/device/preferences.h"
#include "rules/client_core/downloadable_content_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/diaries/diary_events.h"

namespace Orvane::Client {

Task<Ref<Core::ContentInitialized>> StoreAssetDeliveryActivator::ActivateAsync(CancellationTokenSource cancellation) {
    using namespace ContentDelivery::StoreAssetDelivery;
    namespace Resources = ResourceManagement;
    // The provider added further down doubles as the mark of an earlier run: when it is already in
    // the list, the transform, cache and core pack steps are skipped. Without this check a second
    // activation would add a second provider.
    for (const Ref<Resources::IResourceProvider>& provider : Resources::ResourceManager::ResourceProviders()) {
        if (provider.As<StoreAssetDeliveryAssetBundleProvider>()) {
            progress = 1;
            co_return MakeRef<Core::ContentInitialized>();
        }
    }
    const AssetPackConfig config = co_await AssetPackConfigLoader::LoadAssetPackConfigAsync();
    progress = 0.25f;
    const auto states = MakeRef<AssetPackStates>();
    const auto transformer = MakeRef<AssetPackLocationTransformer>(
        config, states, [](const Resources::ResourceLocation& location) { return location.InternalId; });
    // The function captures the Ref, so the transformer lives as long as the function is
    // installed. It shares config and states with the provider added next, and both are in place
    // before Initialize runs.
    Resources::ResourceManager::SetInternalIdTransformFunc([transformer](const Resources::ResourceLocation& location) {
        return transformer->AssetPackTransformFunc(location);
    });
    Resources::ResourceManager::ResourceProviders().push_back(
        MakeRef<StoreAssetDeliveryAssetBundleProvider>(&LocalAssetPackLoader::Create, config, states));

    co_await WaitUntil([] { return Resources::BundleCache::IsReady(); }, cancellation.Token());
    // The key is written after the clearing, so a process that ends between the two clears again
    // on its next start. Once the key is present, whatever its value, the cache is left alone.
    if (!Preferences::HasKey(CacheClearedKey)) {
        Resources::BundleCache::ClearAll();
        Preferences::SetInt(CacheClearedKey, 1);
    }
    progress = 0.5f;
    Resources::ResourceManager::Initialize();
    progress = 0.75f;
    // The names are fetched in the condition so that they can be moved into the request. No
    // request is made when the core packs are already downloaded or the list is empty.
    if (std::vector<std::string> corePacks = Resources::BundleCache::CorePackNames();
        !Resources::BundleCache::AreCorePacksDownloaded() && !corePacks.empty()) {
        const Ref<Resources::BundleCache::PackStatesRequest> request =
            Resources::BundleCache::RequestPackStates(std::move(corePacks));
        co_await WaitUntil([request] { return request->IsDone(); }, cancellation.Token());
    }
    // Screens load their atlases themselves; a request for one that is not loaded needs no answer.
    Resources::BundleCache::SetAtlasRequestHandler([](const std::string&) {});
    progress = 1;
    co_return MakeRef<Core::ContentInitialized>();
}

Task<> FontLoadActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    progress = 0;
    const auto loader = MakeRef<Localization::FontLoader>(localeToFonts);
    co_await loader->LoadFonts(localizationState->CurrentLocale);
    // Registered after the await, so whoever takes the loader from the tree finds the load for the
    // current locale finished.
    tree.Register(loader);
    progress = 1;
}

LocalizationProviderActivator::LocalizationProviderActivator(
    Ref<IStore> store, Ref<Configuration::IConfigurationLoader> configurationLoader,
    Ref<Configuration::ConfigSerializer> serializer)
    : store(std::move(store)), configurationLoader(std::move(configurationLoader)), serializer(std::move(serializer)) {}

Task<> LocalizationProviderActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) {
    const auto loader = MakeRef<Configuration::LocalizationLoader>(configurationLoader, serializer);
    const Configuration::Locale locale = store->Get<Configuration::LocalizationState>()->CurrentLocale;
    const Ref<Configuration::ILocalizationProvider> provider = co_await loader->LoadAsync(locale, cancellation.Token());
    // Both registrations wait for the load. If it throws, neither the loader nor the provider
    // reaches the tree.
    tree.Register(loader);
    tree.Register(provider);
    progress = 1;
}

Task<> DownloadControllerActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    const auto state = MakeRef<Model::DownloadState>();
    state->NoSpaceErrorHeader = noSpaceErrorHeader;
    state->NoSpaceErrorFormat = noSpaceErrorFormat;
    state->OtherErrorHeader = otherErrorHeader;
    state->OkayButtonText = okayButtonText;
    // The state enters the store before the component and the progress activator are added, so
    // both can find it there with its error texts set.
    store->Dispatch(InitializeState(state, 0));
    // It defines itself in the group once it has what it needs.
    tree.TargetGroup().Owner().AddComponent<ContentDelivery::DownloadController>();
    tree.Register<ContentDelivery::DownloadProgressActivator>();
    return {};
}

// The local Slot type selects the entry in ProcessState. Callers get a reference, so ActivateAsync
// can assign the new canvas straight into it.
Handle<SceneObject>& StaticUIActivator::CanvasInstance() {
    struct Slot {
        Handle<SceneObject> Instance;
    };
    return ProcessState::Get<Slot>().Instance;
}

Task<> StaticUIActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (CanvasInstance()) {
        co_return;
    }
    CanvasInstance() = co_await Core::ContentExtensions::InstantiateObjectAsync(*canvas, tree.TargetGroup());
}

} // namespace Orvane::Client
