/*
 * Answers the configuration calls of a test backend from two public fields: one call returns
 * Version, the other the entries of the package asked for. The fields are read anew at each call,
 * so a test may change them after construction and the next response carries the change.
 */
#include "support/backend_configuration/backend_configuration.h"

#include "core/version/client_version.h"
#include "platform/base/bytes.h"
#include "services/contracts/system.configuration.pb.h"

namespace Orvane::Testing {

using namespace system_::configuration;

BackendConfiguration::BackendConfiguration(TestBackend& backend)
    : Version(Core::ClientVersionUtils::GetBuildVersionInt()) {
    // Both handlers capture `this`, so the object must stay alive and at its address while the
    // backend can still call them.
    backend.Serve(ConfigurationProvider::GetConfigurationVersion,
                  [this](const ConfigsVersionRequest&, const BackendCall&) {
                      ConfigsVersionResponse response;
                      response.set_version(Version);
                      return response;
                  });
    backend.Serve(
        ConfigurationProvider::GetConfigurationFiles, [this](const ConfigFilesRequest& request, const BackendCall&) {
            ConfigFilesResponse response;
            // A package that the map does not hold gives a response without files, not an error.
            for (const Configuration::ConfigData& data : Packages.GetOrDefault({request.packagename()})) {
                ConfigFile& file = *response.add_files();
                file.set_id(data.Id.Value);
                file.set_category(data.Category);
                file.set_entry(data.EntryName.Name);
                file.set_config(
                    std::string(AsText(Core::CompressionUtils::Compress(data.Data, Core::CompressionLevel::Fastest))));
            }
            return response;
        });
}

} // namespace Orvane::Testing
