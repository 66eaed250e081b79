#include "client/start/content_start_activators.h"

#include "client/content_delivery/download_controller.h"
#include "client/content_delivery/download_progress_activator.h"
#include "configuration/localization/localization_loader.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "configuration/registry/config_data.h"
#include "configuration/registry/config_serializer.h"
#include "core/container/group_component.h"
#include "core/content/content_extensions.h"
#include "core/store/store.h"
#include "model/content_delivery/download_state.h"
#include "platform/base/process_state.h"
#include "rules/client_core/downloadable_content_registry.h"
#include "rules/locations/location_registry.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/diaries/diary_events.h"

namespace Orvane::Client {

LocalizationProviderActivator::LocalizationProviderActivator(
    Ref<IStore> store, Ref<Configuration::IConfigurationLoader> configurationLoader,
    Ref<Configuration::ConfigSerializer> serializer)
    : store(std::move(store)), configurationLoader(std::move(configurationLoader)), serializer(std::move(serializer)) {}

Task<> LocalizationProviderActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) {
    const auto loader = MakeRef<Configuration::LocalizationLoader>(configurationLoader, serializer);
    const Configuration::Locale locale = store->Get<Configuration::LocalizationState>()->CurrentLocale;
    const Ref<Configuration::ILocalizationProvider> provider = co_await loader->LoadAsync(locale, cancellation.Token());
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
    store->Dispatch(InitializeState(state, 0));
    // It defines itself in the group once it has what it needs.
    tree.TargetGroup().Owner().AddComponent<ContentDelivery::DownloadController>();
    tree.Register<ContentDelivery::DownloadProgressActivator>();
    return {};
}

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
