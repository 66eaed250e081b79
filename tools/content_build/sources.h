#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/file.h"

namespace Orvane::ContentBuild {

inline constexpr std::string_view TextSection = "ui_localization";
inline constexpr std::string_view TextEntryName = "UILocalizedString";

struct SourceEntry {
    std::string Name;
    std::string Json;
    // Empty where the registry alone decides.
    std::string Package;
};

// What one file says about one config. Other files may add entries to it.
struct SourceConfig {
    Path File;
    std::string Section;
    std::string Name;
    // Without one, the name gives the id.
    std::optional<std::int32_t> Id;
    std::vector<SourceEntry> Entries;
};

// Reads the sheets below the root, then the tree that tools write; docs/configuration.md has both forms.
// A file that cannot be read adds a line to `faults`.
std::vector<SourceConfig> ReadSources(const Path& root, std::vector<std::string>& faults);

} // namespace Orvane::ContentBuild
