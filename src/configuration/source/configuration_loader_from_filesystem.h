#pragma once

#include <optional>

#include "configuration/source/config_location.h"
#include "core/json/json_serializer.h"
#include "core/utilities/compression_utils.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Configuration {

// Reads the source tree for tools; the client never does. The whole tree is read on first use, in the order of its
// paths.
class ConfigurationLoaderFromFilesystem final : public IConfigurationLoader, public IClearable {
public:
    using Packages = OrderedMap<ConfigPackage, std::vector<ConfigDataWithPaths>>;

    // Over the writable folder.
    explicit ConfigurationLoaderFromFilesystem(Ref<Core::ISerializer> serializer);
    ConfigurationLoaderFromFilesystem(Ref<Core::ISerializer> serializer, const Path& contentRoot,
                                      Core::CompressionLevel compressionLevel = Core::CompressionLevel::NoCompression);

    Task<std::vector<ConfigData>> GetConfigurationFiles(ConfigPackage package) override;
    const Packages& GetAllConfigs();
    void Clear() override;

private:
    Packages LoadAllConfigs() const;

    Ref<Core::ISerializer> serializer;
    Path mainConfigsRootPath;
    Core::CompressionLevel compressionLevel;
    std::optional<Packages> configs;
};

// Throws a JsonException that names the file.
std::int32_t ReadIdFile(const Path& path, const Core::ISerializer& serializer);

} // namespace Orvane::Configuration
