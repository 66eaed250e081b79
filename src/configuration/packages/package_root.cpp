/*
 * Reads and writes the files of a configuration folder, either shipped or kept by the client. The
 * compression level given at creation governs both directions for packages, while the version file
 * is plain in either folder. Reading turns missing and damaged files into an empty result, which
 * lets a caller try another source.
 */
#include "configuration/packages/package_root.h"

#include "configuration/packages/package_file.h"
#include "platform/base/bytes.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/device/data_folders.h"

namespace Orvane::Configuration {
namespace {

// Catches FormatException alone, so other failures, such as a file that cannot be opened, reach
// the caller.
template <class T>
std::optional<T> Read(const Path& path, bool isCompressed,
                      std::optional<T> deserialize(std::span<const std::uint8_t>)) {
    const std::optional<std::string> content = File::TryRead(path);
    if (!content) {
        return std::nullopt;
    }
    try {
        const auto bytes = AsBytes(*content);
        // Decompression stands inside the try block too, so a FormatException from it counts as
        // damage.
        return isCompressed ? deserialize(Core::CompressionUtils::Decompress(bytes)) : deserialize(bytes);
    } catch (const FormatException&) {
        Log::Warning("Could not deserialize {0}", path.string());
        return std::nullopt;
    }
}

} // namespace

PackageRoot PackageRoot::Embedded() {
    return Embedded(DataFolders::ReadOnly());
}

PackageRoot PackageRoot::Embedded(const Path& readOnlyFolder) {
    return {readOnlyFolder / "configs", Core::CompressionLevel::Optimal};
}

PackageRoot PackageRoot::Persistent() {
    return {DataFolders::Writable() / "configs", Core::CompressionLevel::NoCompression};
}

std::optional<std::int32_t> PackageRoot::ReadVersion() const {
    return Read(GetVersionPath(), false, DeserializeVersion);
}

std::optional<std::vector<ConfigData>> PackageRoot::ReadConfigs(const ConfigPackage& package) const {
    // Has to agree with WriteConfigs, which passes the same level to Compress.
    return Read(GetPath(package), level != Core::CompressionLevel::NoCompression, DeserializePackage);
}

void PackageRoot::WriteVersion(std::int32_t version) const {
    File::Write(GetVersionPath(), SerializeVersion(version));
}

void PackageRoot::WriteConfigs(const ConfigPackage& package, std::span<const ConfigData> configs) const {
    File::Write(GetPath(package), Core::CompressionUtils::Compress(SerializePackage(configs), level));
}

void PackageRoot::WriteAllConfigs(std::int32_t version, const PackageMap& packages) const {
    // Removes the folder with whatever it holds, so packages that are no longer in the map do not
    // linger.
    File::DeleteDirectory(root);
    WriteVersion(version);
    for (const auto& [package, configs] : packages) {
        WriteConfigs(package, configs);
    }
}

void PackageRoot::Erase() const {
    if (File::Exists(GetVersionPath())) {
        File::Delete(GetVersionPath());
    }
    for (const Path& file : File::ListFiles(root)) {
        // Other files in the folder are left alone, unlike in WriteAllConfigs.
        if (file.extension() == ".dat") {
            File::Delete(file);
        }
    }
}

} // namespace Orvane::Configuration
