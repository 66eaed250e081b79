#pragma once

#include "configuration/registry/config_serializer.h"
#include "configuration/source/config_location.h"

namespace Orvane::Configuration {

// Edits the source tree for tools.
class ConfigurationWriter {
public:
    explicit ConfigurationWriter(Ref<ConfigSerializer> serializer, const Path& contentRoot = "../..");

    // Throws InvalidOperationException when the config exists, or would lie inside another.
    void CreateConfig(const ConfigLocation& location) const;

    template <class Entry>
    void WriteEntry(const ConfigEntryLocation& location, const Entry& entry) const {
        File::Write(mainConfigsPath / ConfigEntryPaths::GetPathToEntry(location), serializer->Serialize(entry));
    }

    void DeleteEntry(const ConfigEntryLocation& location) const;

    Path GetFullConfigRootPath(const ConfigLocation& location) const;

private:
    Path mainConfigsPath;
    Ref<ConfigSerializer> serializer;
};

} // namespace Orvane::Configuration
