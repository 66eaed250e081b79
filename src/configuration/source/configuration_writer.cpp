/*
 * Creates configs and writes or deletes their entries under one main root. CreateConfig writes
 * just the id file, which is what marks a directory as a config; the entries are separate files
 * beside it, in package directories.
 */
#include "configuration/source/configuration_writer.h"

#include "platform/base/log.h"

namespace Orvane::Configuration {

using namespace ConfigEntryPaths;

// The root is made absolute once, so a later change of the working directory does not move it.
ConfigurationWriter::ConfigurationWriter(Ref<ConfigSerializer> serializer, const Path& contentRoot)
    : mainConfigsPath(GetMainConfigsRootPath(std::filesystem::absolute(contentRoot))),
      serializer(std::move(serializer)) {}

void ConfigurationWriter::CreateConfig(const ConfigLocation& location) const {
    const Path directory = GetPathToConfigDirectory(location);
    // Walks up from the parent: for "items/swords/Sabre" it tests "items/swords", then "items",
    // and stops at the empty path. Both checks come before the write, so a refused call leaves the
    // disk as it was.
    for (Path outer = directory.parent_path(); outer.has_relative_path(); outer = outer.parent_path()) {
        if (File::Exists(GetIdConfigPath(mainConfigsPath, outer))) {
            throw InvalidOperationException("Cannot create config inside another one {0}",
                                            GetFullConfigRootPath(location).string());
        }
    }
    const Path idPath = GetIdConfigPath(mainConfigsPath, directory);
    if (File::Exists(idPath)) {
        throw InvalidOperationException("Config {0} already exists", idPath.string());
    }
    File::Write(idPath, serializer->Serialize(Core::ConfigId(location.Id)));
    Log::Info("Id {0} created at path: {1}", location.Id, idPath.string());
}

void ConfigurationWriter::DeleteEntry(const ConfigEntryLocation& location) const {
    // The id file stays, so the config still exists after its last entry is gone.
    File::Delete(mainConfigsPath / GetPathToEntry(location));
}

Path ConfigurationWriter::GetFullConfigRootPath(const ConfigLocation& location) const {
    return mainConfigsPath / GetPathToConfigDirectory(location);
}

} // namespace Orvane::Configuration
