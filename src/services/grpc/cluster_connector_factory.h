#pragma once

#include "services/grpc/cluster_connector.h"

namespace Orvane::Services {

// Settings of the build: where the named clusters of each stage and region are.
namespace ClusterDomains {

inline constexpr std::string_view Test = "test.orvane.example";
inline constexpr std::string_view Ru = "ru.orvane.example";
inline constexpr std::string_view Eu = "eu.orvane.example";
inline constexpr std::string_view Asia = "asia.orvane.example";
inline constexpr std::string_view Usa = "usa.orvane.example";

} // namespace ClusterDomains

namespace ClusterHostConfig {

// The address in the file "server.url" beside the application's data folder.
std::string LoadUrl();

} // namespace ClusterHostConfig

// Connectors to backends other than the data centre that start-up selects.
namespace ClusterConnectorFactory {

// These two make one attempt per call.
Ref<ClusterConnector> FromConfigFile();
Ref<ClusterConnector> ForIntegrationTest();

Ref<ClusterConnector> ConnectToLocalLauncher();
Ref<ClusterConnector> ConnectToTestCluster(std::string_view name);
Ref<ClusterConnector> ConnectToRuCluster(std::string_view name);
Ref<ClusterConnector> ConnectToEuCluster(std::string_view name);
Ref<ClusterConnector> ConnectToAsiaCluster(std::string_view name);
Ref<ClusterConnector> ConnectToUSACluster(std::string_view name);

} // namespace ClusterConnectorFactory
} // namespace Orvane::Services
