/*
 * Brings two forms of source into one list of SourceConfig: hand-written JSON sheets, where the
 * place of the file gives the section, and the tree that the filesystem loader reads. Entries are
 * kept as JSON text and not checked against registries here. Sheets give a config's name and
 * perhaps its id, while the tree supplies id and package as well. A failed read becomes a fault
 * line and the other files are still read.
 */
#include "content_build/sources.h"

#include "configuration/registry/config_serializer.h"
#include "configuration/source/configuration_loader_from_filesystem.h"

namespace Orvane::ContentBuild {
namespace {

using namespace Configuration;

constexpr std::string_view IdKey = "id";

std::string TextOf(const JsonValue& json) {
    JsonWriter writer;
    writer.Copy(json);
    return writer.Text();
}

// A text has only one entry, so its translations stand in the config itself; a bare string is English.
SourceEntry TextEntryOf(const JsonValue& text) {
    JsonWriter writer;
    writer.BeginObject();
    if (text.Kind() == JsonKind::String) {
        // A bare "Play" becomes {"En":"Play"}, the same shape as a text with translations.
        writer.Name("En").Copy(text);
    } else {
        for (const JsonValue& member : text.Members()) {
            if (member.Name() != IdKey) {
                writer.Name(member.Name()).Copy(member);
            }
        }
    }
    writer.EndObject();
    return {std::string(TextEntryName), writer.Text()};
}

SourceConfig ReadConfig(const Path& file, const std::string& section, const JsonValue& json) {
    SourceConfig config{file, section, json.Name()};
    // A number as the name is refused, since the name would be hashed to an id and the number
    // itself would not become one.
    if (TryParseNumber<int>(config.Name)) {
        json.Fail("A config has a name, and gives a number of its own as \"id\"");
    }
    // A text may be a bare string, which has no members to search for an id.
    if (const JsonValue* id = json.Kind() == JsonKind::Object ? json.Find(IdKey) : nullptr) {
        config.Id = id->AsNumber<std::int32_t>();
    }
    // The members of a text are languages, not entries, so they must not reach the loop below.
    if (section == TextSection) {
        config.Entries.push_back(TextEntryOf(json));
        return config;
    }
    for (const JsonValue& entry : json.Members()) {
        if (entry.Name() != IdKey) {
            config.Entries.push_back({entry.Name(), TextOf(entry)});
        }
    }
    return config;
}

// Configs read before a failing one stay in the list. The fault that follows makes the builder
// stop before it uses them.
void ReadSheet(const Path& file, const std::string& section, std::vector<SourceConfig>& configs) {
    const JsonValue sheet = JsonValue::Parse(File::Read(file), JsonComments::Skip);
    for (const JsonValue& config : sheet.Members()) {
        configs.push_back(ReadConfig(file, section, config));
    }
}

void ReadTree(const Path& root, std::vector<SourceConfig>& configs) {
    const auto tree = MakeRef<ConfigurationLoaderFromFilesystem>(MakeRef<ConfigSerializer>(JsonOptions()), root);
    for (const auto& [package, entries] : tree->GetAllConfigs()) {
        for (const ConfigDataWithPaths& entry : entries) {
            // Each entry becomes a config of its own, even where several belong to one; they meet
            // again through their equal section, name and id. Naming the package keeps the entry
            // from filling registries of other packages.
            configs.push_back({
                .File =
                    ConfigEntryPaths::GetMainConfigsRootPath(root) / ConfigEntryPaths::GetPathToEntry(entry.Location),
                .Section = entry.Category,
                .Name = entry.Location.ConfigLocation.Name,
                .Id = entry.Id.Value,
                .Entries = {{entry.EntryName.Name, std::string(AsText(entry.Data)), package.Name}},
            });
        }
    }
}

} // namespace

std::vector<SourceConfig> ReadSources(const Path& root, std::vector<std::string>& faults) {
    std::vector<SourceConfig> configs;
    const auto attempt = [&](const Path& path, const auto& read) {
        try {
            read();
        } catch (const Exception& error) {
            faults.push_back(fmt::format("{0}: {1}", path.string(), error.Message()));
        }
    };

    const Path treeRoot = ConfigEntryPaths::GetConfigsRootPath(root);
    for (const Path& file : File::ListFilesRecursively(root)) {
        // The first part of the path below the root gives the section: "items/swords.json" and
        // "items.json" both belong to "items", as the stem drops the extension.
        const Path top = *file.lexically_relative(root).begin();
        // JSON files inside the tree's folder are not sheets and are left to ReadTree.
        if (file.extension() == ".json" && root / top != treeRoot) {
            attempt(file, [&] { ReadSheet(file, top.stem(), configs); });
        }
    }
    // The tree is read as a whole, so a failure in it is reported under the tree's root.
    attempt(treeRoot, [&] { ReadTree(root, configs); });
    return configs;
}

} // namespace Orvane::ContentBuild
