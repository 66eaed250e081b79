#pragma once

#include "client/localization/font_loader.h"
#include "configuration/declarations.h"
#include "core/container/activator.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client {

// Points the content system at the store's asset packs and initializes it, once in the process.
class StoreAssetDeliveryActivator final : public ISingleDependencyAsyncActivator<Core::ContentInitialized>,
                                          public IDependencyActivatorProgress {
public:
    // Set in the preferences once the cache of an older release has been cleared.
    static constexpr std::string_view CacheClearedKey = "R13CacheCleared";

    Task<Ref<Core::ContentInitialized>> ActivateAsync(CancellationTokenSource cancellation) override;

    std::string Name() const override { return "Asset Delivery"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.01f; }

private:
    float progress = 0;
};

// Loads the fonts of the player's language once the content is there, and publishes the loader for later changes.
class FontLoadActivator final : public SceneDependencyActivator, public IDependencyActivatorProgress {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    std::string Name() const override { return "Fonts"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.025f; }

private:
    Need<Core::ContentInitialized> initialized;
    Need<Configuration::LocalizationState> localizationState;
    Need<IStore> store;
    // The sample game brings no fonts of its own: one row for every language, served by the text engine's own fonts.
    std::vector<Localization::LocaleToFonts> localeToFonts = {Localization::LocaleToFonts{}};
    float progress = 0;

    ORVANE_FIELDS(initialized, localizationState, store, localeToFonts)
};

// Loads the texts of the player's language and defines the provider that every screen takes them from.
class LocalizationProviderActivator final : public IDependencyActivator, public IDependencyActivatorProgress {
public:
    LocalizationProviderActivator(Ref<IStore> store, Ref<Configuration::IConfigurationLoader> configurationLoader,
                                  Ref<Configuration::ConfigSerializer> serializer);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    std::string Name() const override { return "Localization"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.05f; }

private:
    Ref<IStore> store;
    Ref<Configuration::IConfigurationLoader> configurationLoader;
    Ref<Configuration::ConfigSerializer> serializer;
    float progress = 0;
};

// The state of the downloads, with the texts of their errors, and the controller that downloads.
class DownloadControllerActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<IStore> store;
    Core::UILocalizationId noSpaceErrorHeader;
    Core::UILocalizationId noSpaceErrorFormat;
    Core::UILocalizationId otherErrorHeader;
    Core::UILocalizationId okayButtonText;

    ORVANE_FIELDS(store, noSpaceErrorHeader, noSpaceErrorFormat, otherErrorHeader, okayButtonText)
};

// Makes the canvas of the screens that outlive every scene, once in the process.
class StaticUIActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    static Handle<SceneObject>& CanvasInstance();

private:
    Ref<SceneObject> canvas;

    ORVANE_FIELDS(canvas)
};

} // namespace Orvane::Client
