#include "services/configuration/grpc_configuration_loader.h"

#include "core/utilities/compression_utils.h"
#include "platform/base/async/semaphore.h"
#include "platform/base/bytes.h"
#include "platform/base/process_state.h"
#include "services/contracts/system.configuration.pb.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {
namespace {

using namespace system_::configuration;

struct Downloads {
    AsyncSemaphore Semaphore{1};
};

} // namespace

GrpcConfigurationLoader::GrpcConfigurationLoader(Ref<ClusterConnector> connector) : connector(std::move(connector)) {}

Task<std::int32_t> GrpcConfigurationLoader::GetVersionAsync() {
    const auto response = co_await connector->Call(ConfigurationProvider::GetConfigurationVersion);
    co_return response.version();
}

Task<std::vector<Configuration::ConfigData>>
GrpcConfigurationLoader::GetConfigurationFiles(Configuration::ConfigPackage package) {
    const auto turn = co_await ProcessState::Get<Downloads>().Semaphore.Enter();
    ConfigFilesRequest request;
    request.set_packagename(std::move(package.Name));
    const auto response = co_await connector->Call(ConfigurationProvider::GetConfigurationFiles, request);

    std::vector<Configuration::ConfigData> configs;
    for (const ConfigFile& file : response.files()) {
        configs.push_back({Core::ConfigId(file.id()),
                           file.category(),
                           {file.entry()},
                           Core::CompressionUtils::Decompress(AsBytes(file.config()))});
    }
    co_return configs;
}

} // namespace Orvane::Services
