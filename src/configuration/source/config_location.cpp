/*
 * Maps config locations to paths and display names, by text and path joining alone, without
 * touching the disk. The loader and the writer both build on these functions, so a change of
 * layout here changes what both of them find.
 */
#include "configuration/source/config_location.h"

#include "platform/base/text/strings.h"

namespace Orvane::Configuration {
namespace {

std::string_view Without(char edge, std::string_view text) {
    const std::size_t first = text.find_first_not_of(edge);
    // Only the edges are cut: for '/' and "//a/b/", first is 2 and last is 4, which leaves the 3
    // characters "a/b". Text made of nothing but the edge character gives an empty view.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(edge) - first + 1);
}

} // namespace

std::string ConfigLocation::ToString() const {
    return fmt::format("Id: {0}, Category: {1}, Name: {2}", Id, Category, Name);
}

std::string ConfigEntryLocation::ToString() const {
    return fmt::format("ConfigLocation: {0} EntryName: {1}", ConfigLocation.ToString(), EntryName.Name);
}

// The base is built before Location, so it reads the location before the move empties it.
ConfigDataWithPaths::ConfigDataWithPaths(ConfigEntryLocation location, std::vector<std::uint8_t> data)
    : ConfigData{Core::ConfigId(location.ConfigLocation.Id), location.ConfigLocation.Category, location.EntryName,
                 std::move(data)},
      Location(std::move(location)) {}

namespace ConfigEntryPaths {

Path GetConfigsRootPath(const Path& contentRoot) {
    return contentRoot / "configs";
}

Path GetMainConfigsRootPath(const Path& contentRoot) {
    return GetConfigsRootPath(contentRoot) / "main";
}

Path GetIdConfigPath(const Path& mainRoot, const Path& configDirectory) {
    return mainRoot / configDirectory / IdFileName;
}

Path GetPathToConfigDirectory(const ConfigLocation& location) {
    return Path(location.Category) / location.Name;
}

Path GetPathToEntry(const ConfigEntryLocation& location) {
    // The extension is appended as text, so the entry "a.b" becomes "a.b.json", and the loader's
    // stem() gives "a.b" back.
    return GetPathToConfigDirectory(location.ConfigLocation) / location.Package.Name /
           (location.EntryName.Name + ".json");
}

std::string GetCategoryAndName(const ConfigLocation& location) {
    return location.Category + '/' + location.Name;
}

std::string NormalizeToInGamePath(std::string_view path) {
    // Backslashes turn first so that those at the edges are trimmed too, and spaces go before
    // slashes: " \items\Sabre/ " becomes "items/Sabre".
    return std::string(Without('/', Without(' ', ReplaceAll(path, "\\", "/"))));
}

} // namespace ConfigEntryPaths
} // namespace Orvane::Configuration
