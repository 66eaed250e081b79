#include "services/configuration/configuration_loader_activator.h"

#include "configuration/packages/config_activators.h"
#include "configuration/packages/embedded_configuration_loader.h"
#include "services/configuration/grpc_configuration_loader.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

Task<> ConfigurationLoaderActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (connector->IsLocalPlay()) {
        tree.Register<Configuration::FileSystemConfigurationLoaderActivator>();
        co_return;
    }
    const auto service = MakeRef<GrpcConfigurationLoader>(connector->Value);
    const std::int32_t version = co_await service->GetVersionAsync();
    const auto loader = MakeRef<Configuration::EmbeddedConfigurationLoader>(service);
    loader->Initialize(version, tree);
    tree.Register(loader);
}

} // namespace Orvane::Services
