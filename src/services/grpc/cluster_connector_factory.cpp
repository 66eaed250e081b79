/*
 * Builds cluster connectors from three kinds of address: text read from a file beside the
 * read-only data folder, a fixed local address, or a cluster name joined to a domain constant. The
 * connectors that go by the file pass 0 attempts, while the others pass
 * ClusterConnector::UsualAttempts.
 */
#include "services/grpc/cluster_connector_factory.h"

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"
#include "platform/device/data_folders.h"

namespace Orvane::Services {

std::string ClusterHostConfig::LoadUrl() {
    // The ".." is resolved in the text of the path, not on disk: a data folder /app/data gives
    // /app/server.url.
    const Path path = std::filesystem::absolute(DataFolders::ReadOnly() / "../server.url").lexically_normal();
    const auto text = File::TryRead(path);
    if (!text) {
        throw Exception("{0} not found.", path.string());
    }
    // A line break at the end of the file would otherwise become part of the address.
    return std::string(Trim(*text));
}

namespace ClusterConnectorFactory {

namespace {

Ref<ClusterConnector> ConnectToCluster(std::string_view name, std::string_view domain) {
    return MakeRef<ClusterConnector>(fmt::format("https://{0}.{1}", name, domain), ClusterConnector::UsualAttempts);
}

} // namespace

Ref<ClusterConnector> FromConfigFile() {
    return MakeRef<ClusterConnector>(ClusterHostConfig::LoadUrl(), 0);
}

Ref<ClusterConnector> ForIntegrationTest() {
    return FromConfigFile();
}

Ref<ClusterConnector> ConnectToLocalLauncher() {
    return MakeRef<ClusterConnector>("http://localhost:5000", ClusterConnector::UsualAttempts);
}

Ref<ClusterConnector> ConnectToTestCluster(std::string_view name) {
    return ConnectToCluster(name, ClusterDomains::Test);
}

Ref<ClusterConnector> ConnectToRuCluster(std::string_view name) {
    return ConnectToCluster(name, ClusterDomains::Ru);
}

Ref<ClusterConnector> ConnectToEuCluster(std::string_view name) {
    return ConnectToCluster(name, ClusterDomains::Eu);
}

Ref<ClusterConnector> ConnectToAsiaCluster(std::string_view name) {
    return ConnectToCluster(name, ClusterDomains::Asia);
}

Ref<ClusterConnector> ConnectToUSACluster(std::string_view name) {
    return ConnectToCluster(name, ClusterDomains::Usa);
}

} // namespace ClusterConnectorFactory
} // namespace Orvane::Services
