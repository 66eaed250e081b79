#pragma once

#include <optional>
#include <span>

#include "configuration/registry/config_data.h"
#include "core/utilities/compression_utils.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/file.h"

namespace Orvane::Configuration {

using PackageMap = OrderedMap<ConfigPackage, std::vector<ConfigData>>;

// A folder with a file for each package, and "version.dat", which says what they are a copy of.
class PackageRoot {
public:
    // Shipped with the program, and compressed.
    static PackageRoot Embedded();
    static PackageRoot Embedded(const Path& readOnlyFolder);
    // Kept by the client, and plain.
    static PackageRoot Persistent();

    Path GetPath(const ConfigPackage& package) const { return root / (package.Name + ".dat"); }
    Path GetVersionPath() const { return root / "version.dat"; }

    // Nothing for a file that is missing or of another kind, nor, with a warning, for one that is damaged.
    // A file that cannot be opened throws.
    std::optional<std::int32_t> ReadVersion() const;
    std::optional<std::vector<ConfigData>> ReadConfigs(const ConfigPackage& package) const;

    void WriteVersion(std::int32_t version) const;
    void WriteConfigs(const ConfigPackage& package, std::span<const ConfigData> configs) const;
    // In place of all that was there.
    void WriteAllConfigs(std::int32_t version, const PackageMap& packages) const;

    // The version goes first, so that what an interruption leaves behind passes for no version at all.
    void Erase() const;

private:
    PackageRoot(Path root, Core::CompressionLevel level) : root(std::move(root)), level(level) {}

    Path root;
    Core::CompressionLevel level;
};

} // namespace Orvane::Configuration
