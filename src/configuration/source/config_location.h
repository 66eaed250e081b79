#pragma once

#include "configuration/registry/config_data.h"
#include "platform/base/file.h"

// Places in the source tree, where a config is a directory:
//     configs/main/SECTION/NAME/id.json
//     configs/main/SECTION/NAME/PACKAGE/ENTRY.json
namespace Orvane::Configuration {

struct ConfigLocation {
    std::string ToString() const;
    bool operator==(const ConfigLocation&) const = default;

    std::int32_t Id = 0;
    std::string Category;
    // May have several levels, with "/" between them.
    std::string Name;
};

struct ConfigEntryLocation {
    std::string ToString() const;
    bool operator==(const ConfigEntryLocation&) const = default;

    Configuration::ConfigLocation ConfigLocation;
    ConfigPackage Package;
    ConfigEntryName EntryName;
};

struct ConfigDataWithPaths : ConfigData {
    ConfigDataWithPaths(ConfigEntryLocation location, std::vector<std::uint8_t> data);

    ConfigEntryLocation Location;
};

namespace ConfigEntryPaths {

inline constexpr std::string_view IdFileName = "id.json";

Path GetConfigsRootPath(const Path& contentRoot);
Path GetMainConfigsRootPath(const Path& contentRoot);
Path GetIdConfigPath(const Path& mainRoot, const Path& configDirectory);

// Relative to the main root.
Path GetPathToConfigDirectory(const ConfigLocation& location);
Path GetPathToEntry(const ConfigEntryLocation& location);

// "items/swords/Sabre"
std::string GetCategoryAndName(const ConfigLocation& location);
// Makes a name of a path that someone typed.
std::string NormalizeToInGamePath(std::string_view path);

} // namespace ConfigEntryPaths
} // namespace Orvane::Configuration
