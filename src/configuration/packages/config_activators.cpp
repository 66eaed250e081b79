/*
 * Connects configuration loading to the dependency container. One activator prepares the loader
 * for local play and registers it; the other awaits the files of a package and parses them into
 * the registries that belong to it.
 */
#include "configuration/packages/config_activators.h"

#include "configuration/packages/embedded_configuration_loader.h"
#include "configuration/registry/config_registry_factory.h"
#include "core/version/client_version.h"

namespace Orvane::Configuration {

Task<> FileSystemConfigurationLoaderActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    const auto loader = MakeRef<EmbeddedConfigurationLoader>();
    // Has to come before the registration, so that whoever gets the loader finds its source
    // chosen.
    loader->Initialize(Core::ClientVersionUtils::GetBuildVersionInt(), tree);
    tree.Register(loader);
    return {};
}

LoadConfigsActivator::LoadConfigsActivator(std::string packageName, Ref<IConfigurationLoader> configsLoader,
                                           Ref<ConfigSerializer> serializer)
    : package{std::move(packageName)}, configsLoader(std::move(configsLoader)), serializer(std::move(serializer)) {}

Task<std::vector<Ref<IConfigRegistry>>> LoadConfigsActivator::ActivateAsync(CancellationTokenSource cancellation) {
    using namespace ConfigRegistryFactoryUtils;

    const std::vector<ConfigData> configs = co_await configsLoader->GetConfigurationFiles(package);
    std::vector<Ref<IConfigRegistry>> registries;
    // Asked after the wait, since the cancellation may have come meanwhile. The result is then an
    // empty list, and the progress stays at 0.
    if (!cancellation.IsCancellationRequested()) {
        const auto factory = CreateReadOnly(configsLoader, serializer);
        registries = ParseConfigRegistries(*factory, configs, GetConfigRegistryTypes(package));
        progress = 1;
    }
    co_return registries;
}

} // namespace Orvane::Configuration
