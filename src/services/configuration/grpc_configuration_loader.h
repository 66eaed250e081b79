#pragma once

#include "configuration/registry/config_data.h"

namespace Orvane::Services {

class ClusterConnector;

// The backend's configuration service. The process downloads one package at a time, in the order they are asked for.
class GrpcConfigurationLoader final : public Configuration::IConfigurationLoader {
public:
    explicit GrpcConfigurationLoader(Ref<ClusterConnector> connector);

    Task<std::int32_t> GetVersionAsync();
    Task<std::vector<Configuration::ConfigData>> GetConfigurationFiles(Configuration::ConfigPackage package) override;

private:
    Ref<ClusterConnector> connector;
};

} // namespace Orvane::Services
