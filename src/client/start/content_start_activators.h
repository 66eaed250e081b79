#pragma once

#include "core/container/activator.h"
#include "core/ids/ids.h"
#include "platform/scene/scene_object.h"

namespace Orvane::inline EventSourcing {
class IStore;
}

namespace Orvane::Configuration {
class IConfigurationLoader;
class ConfigSerializer;
} // namespace Orvane::Configuration

namespace Orvane::Client {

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
