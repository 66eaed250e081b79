/*
 * Turns the directory tree of configs into lists of compressed entries, grouped by package. One
 * pass over the files collects the id and the entry paths of each config directory, and a second
 * reads and compresses the entries. The result is cached: GetAllConfigs fills the cache when it is
 * empty, GetConfigurationFiles reads through it, and Clear replaces it.
 */
#include "configuration/source/configuration_loader_from_filesystem.h"

#include "platform/device/data_folders.h"

namespace Orvane::Configuration {
namespace {

struct ConfigFiles {
    std::int32_t Id = 0;
    std::vector<Path> Entries;
};

// Splits at the first slash only: "items/swords/Sabre" gives the category "items" and the name
// "swords/Sabre". The generic form has "/" on every platform, which the search relies on.
ConfigLocation LocationOf(const Path& directory, std::int32_t id) {
    const std::string text = directory.generic_string();
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        throw FormatException("'{0}' is not the directory of a config, which lies inside that of its section", text);
    }
    return {id, text.substr(0, slash), text.substr(slash + 1)};
}

} // namespace

ConfigurationLoaderFromFilesystem::ConfigurationLoaderFromFilesystem(Ref<Core::ISerializer> serializer)
    : ConfigurationLoaderFromFilesystem(std::move(serializer), DataFolders::Writable()) {}

ConfigurationLoaderFromFilesystem::ConfigurationLoaderFromFilesystem(Ref<Core::ISerializer> serializer,
                                                                     const Path& contentRoot,
                                                                     Core::CompressionLevel compressionLevel)
    : serializer(std::move(serializer)),
      mainConfigsRootPath(ConfigEntryPaths::GetMainConfigsRootPath(contentRoot)),
      compressionLevel(compressionLevel) {}

Task<std::vector<ConfigData>> ConfigurationLoaderFromFilesystem::GetConfigurationFiles(ConfigPackage package) {
    const auto* entries = GetAllConfigs().Find(package);
    // The copy to ConfigData leaves out the Location of each entry. A package without entries
    // gives an empty vector, not an error.
    co_return entries ? std::vector<ConfigData>(entries->begin(), entries->end()) : std::vector<ConfigData>();
}

const ConfigurationLoaderFromFilesystem::Packages& ConfigurationLoaderFromFilesystem::GetAllConfigs() {
    if (!configs) {
        configs = LoadAllConfigs();
    }
    return *configs;
}

void ConfigurationLoaderFromFilesystem::Clear() {
    // Reads the tree again at once instead of waiting for the next use. The old configs stay if
    // loading throws; otherwise pointers to their elements, taken from an earlier GetAllConfigs,
    // become invalid.
    configs = LoadAllConfigs();
}

ConfigurationLoaderFromFilesystem::Packages ConfigurationLoaderFromFilesystem::LoadAllConfigs() const {
    // The id must be known before any entry of its config is built, whatever order the files come
    // in, hence the grouping by directory first. A directory without an id file keeps the id 0,
    // and one without entries adds nothing to the result.
    OrderedMap<std::string, ConfigFiles> directories;
    for (const Path& file : File::ListFilesRecursively(mainConfigsRootPath)) {
        const Path parent = file.parent_path().lexically_relative(mainConfigsRootPath);
        if (file.filename() == ConfigEntryPaths::IdFileName) {
            directories[parent.string()].Id = ReadIdFile(file, *serializer);
        } else if (file.extension() == ".json") {
            // An entry lies one level deeper than the id file, inside its package:
            // "items/Sabre/client/a.json" belongs to "items/Sabre", so one more level is dropped.
            directories[parent.parent_path().string()].Entries.push_back(file);
        }
    }

    Packages packages;
    for (const auto& [directory, files] : directories) {
        for (const Path& file : files.Entries) {
            const ConfigPackage package{file.parent_path().filename()};
            packages[package].emplace_back(ConfigEntryLocation{LocationOf(directory, files.Id), package, {file.stem()}},
                                           Core::CompressionUtils::Compress(File::ReadBytes(file), compressionLevel));
        }
    }
    return packages;
}

std::int32_t ReadIdFile(const Path& path, const Core::ISerializer& serializer) {
    try {
        return serializer.Deserialize<Core::ConfigId>(File::Read(path)).Value;
    } catch (const JsonException& error) {
        // The original exception travels along as the cause. Exceptions of other types pass
        // through unchanged.
        throw JsonException(fmt::format("File:  {0}, message: {1}", path.string(), error.Message()),
                            std::current_exception());
    }
}

} // namespace Orvane::Configuration
