/*
 * Builds the packages from the source files in stages: read the sources, give each config its id,
 * then translate its entries for the registries that take them. Ids come first because an entry
 * may name a config of any other file. During translation the builder serves as the name resolver,
 * which looks up ids, checks assets and turns texts inside entries into configs of their own at
 * the end of the queue. Faults are collected in one list and end the build between stages, so
 * later stages work on complete data.
 */
#include "content_build/package_builder.h"

#include <deque>

#include <fmt/ranges.h>

#include "configuration/localization/localized_strings.h"
#include "configuration/naming/entry_translator.h"
#include "configuration/registry/config_registry_factory.h"
#include "configuration/registry/config_serializer.h"
#include "content_build/name_table.h"
#include "content_build/sources.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/types/scalars.h"
#include "platform/content/catalog.h"

namespace Orvane::ContentBuild {
namespace {

using namespace Configuration;

// Runs while the builder is constructed, so a registry of an unknown package ends the build before
// a source is read. Append relies on this, as it looks up the registry's package in the map.
std::vector<RegistryDeclaration> RegisteredRegistries() {
    std::vector<RegistryDeclaration> registries;
    for (const Type type : ConfigRegistryFactoryUtils::GetConfigRegistryTypes()) {
        const RegistryDeclaration& registry = registries.emplace_back(RegistryDeclaration::Of(type));
        if (std::ranges::find(PackageNames(), registry.Package) == PackageNames().end()) {
            throw InvalidOperationException("{0} is of the unknown package '{1}'", type.Name(), registry.Package);
        }
    }
    return registries;
}

// Good for one build: Build moves the packages out, and the ids, the queue and the faults are not
// reset.
class PackageBuilder final : private INameResolver {
public:
    explicit PackageBuilder(std::span<const Locale> languages) : languages(languages) {}

    PackageMap Build(const Path& sourceRoot) {
        for (const std::string_view name : PackageNames()) {
            packages.Add({std::string(name)}, {});
        }
        std::ranges::move(ReadSources(sourceRoot, faults), std::back_inserter(configs));
        // The names of a file that could not be read would be reported as missing wherever they are used.
        StopAtFaults();
        NameConfigs();
        // Texts that stand inside entries join the end of the queue.
        for (std::size_t index = 0; index < configs.size(); ++index) {
            // The loop goes by index and asks for the size anew each round, because AddEntries can
            // append to the queue, which would invalidate iterators.
            AddEntries(configs[index]);
        }
        StopAtFaults();
        return std::move(packages);
    }

private:
    void StopAtFaults() const {
        if (!faults.empty()) {
            throw ContentFaultsException("{0}", fmt::to_string(fmt::join(faults, "\n")));
        }
    }

    // Turns a failure into a fault line and lets the caller go on with the next part. Exceptions
    // outside the platform's Exception type pass through and end the build.
    void Attempt(const SourceConfig& config, std::string_view part, const auto& work) {
        try {
            work();
        } catch (const Exception& error) {
            faults.push_back(
                fmt::format("{0}: {1}, {2}: {3}", config.File.string(), config.Name, part, error.Message()));
        }
    }

    // A number that one file gives a config holds for all files, so those come first.
    void NameConfigs() {
        for (const bool isNumbered : {true, false}) {
            for (SourceConfig& config : configs) {
                // If one file names a config without a number and another gives it 12, the first
                // round records 12 and the second gives 12 to the other as well. Configs numbered
                // in the first round are not visited again.
                if (config.Id.has_value() == isNumbered) {
                    Attempt(config, "id", [&] { config.Id = names.Add(config.Section, config.Name, config.Id); });
                }
            }
        }
        // Past this point every queued config has an id, which AddEntry dereferences without
        // asking.
        StopAtFaults();
    }

    void AddEntries(const SourceConfig& config) {
        // Append and AddText take the file from here, since the resolver calls do not say which
        // config is being translated.
        current = &config;
        for (const SourceEntry& entry : config.Entries) {
            Attempt(config, entry.Name, [&] { AddEntry(config, entry); });
        }
    }

    // One source entry can feed registries of several packages, each translated by that registry's
    // own entry type. An entry that names its package goes to the registries of that package
    // alone.
    void AddEntry(const SourceConfig& config, const SourceEntry& entry) {
        const JsonValue source = JsonValue::Parse(entry.Json, JsonComments::Skip);
        OrderedSet<std::string> filled;
        for (const RegistryDeclaration& registry : registries) {
            if (registry.Category != config.Section || registry.EntryName != entry.Name ||
                (!entry.Package.empty() && registry.Package != entry.Package)) {
                continue;
            }
            const std::string json = TranslateEntry(source, registry.EntryType, *this);
            if (registry.EntryType == TypeOf<UILocalizedString>()) {
                CheckLanguages(json);
            }
            // When two registries of one package take the same entry, both translate it and so
            // check it, but the package gets the first result. A second Append would be refused as
            // a duplicate.
            if (filled.Add(std::string(registry.Package))) {
                Append({std::string(registry.Package)},
                       {Core::ConfigId(*config.Id), config.Section, {entry.Name}, {json.begin(), json.end()}});
            }
        }
        // Reached with nothing filled when no registry matches the section, entry name and
        // package, as with a misspelt entry name; without this the entry would vanish silently.
        if (filled.Count() == 0) {
            throw KeyNotFoundException("No registry takes this entry; those of the section '{0}' are: {1}",
                                       config.Section, EntryNamesOf(config.Section));
        }
    }

    // A text that is empty everywhere says nothing on purpose; any other is written in each language the game offers.
    void CheckLanguages(const std::string& json) const {
        UILocalizedString text;
        textOptions.Read(JsonValue::Parse(json), TypeOf<UILocalizedString>(), &text);
        std::vector<std::string> lacking;
        bool isEmpty = true;
        for (const Locale locale : OfferedLanguages()) {
            // Emptiness is judged over all offered languages, not just the required ones. If
            // English is required and a text has Italian alone, it is not empty and lacks English,
            // so it fails.
            isEmpty = isEmpty && text.GetValue(locale).empty();
        }
        for (const Locale locale : languages) {
            if (text.GetValue(locale).empty()) {
                lacking.push_back(fmt::format("{0} ({1})", GetDisplayName(locale), EnumToString(locale)));
            }
        }
        if (!isEmpty && !lacking.empty()) {
            throw ArgumentException("It has no text in {0}", fmt::to_string(fmt::join(lacking, ", ")));
        }
    }

    // The key has the id in it, not the name, so entries of one config from different files meet
    // here. It is formatted before the data is moved away.
    void Append(const ConfigPackage& package, ConfigData data) {
        const std::string key =
            fmt::format("{0}/{1}/{2}/{3}", package.Name, data.Category, data.EntryName.Name, data.Id);
        if (!fileOfEntry.TryAdd(key, current->File)) {
            throw ArgumentException("It is also in {0}", fileOfEntry.At(key).string());
        }
        packages.At(package).push_back(std::move(data));
    }

    std::string EntryNamesOf(std::string_view section) const {
        std::vector<std::string> known;
        for (const RegistryDeclaration& registry : registries) {
            if (registry.Category == section) {
                known.push_back(fmt::format("{0} ({1})", registry.EntryName, registry.Package));
            }
        }
        return known.empty() ? "none" : fmt::to_string(fmt::join(known, ", "));
    }

    // Fails through the JSON value that holds the name, so that the message is raised where the
    // name is used.
    std::int32_t IdOf(std::string_view name, Type idType, const JsonValue& where) override {
        try {
            return names.Resolve(name, idType);
        } catch (const Exception& error) {
            where.Fail(error.Message());
        }
    }

    // Such a text is named by its JSON, so equal ones are one text.
    std::int32_t AddText(const JsonValue& text) override {
        JsonWriter writer;
        writer.Copy(text);
        const std::string section(TextSection);
        const std::int32_t id = names.Add(section, writer.Text(), std::nullopt);
        // Names.Add gives equal texts the same id, and this set lets just the first of them into
        // the queue. The id is passed along because NameConfigs has already run. Once its turn
        // comes, the text goes through AddEntries like any other and has its languages checked.
        if (inlineTexts.Add(id)) {
            configs.push_back(
                {current->File, section, writer.Text(), id, {{std::string(TextEntryName), writer.Text()}}});
        }
        return id;
    }

    void CheckAsset(const AssetReference& reference, const JsonValue& where) override {
        // Looks in the mounted catalog, so the assets have to be mounted before the build starts.
        if (Catalog::Get().Find(reference).empty()) {
            where.Fail(fmt::format("There is no asset '{0}'", where.AsString()));
        }
    }

    // A view of the caller's array, which has to live until Build returns.
    const std::span<const Locale> languages;
    const JsonOptions textOptions = ConfigurationSerializerOptions::CreateOptions();
    const std::vector<RegistryDeclaration> registries = RegisteredRegistries();
    // The table keeps a span of the registries, so they must be declared, and thereby initialised,
    // before it.
    NameTable names{registries};
    // A deque keeps its elements in place when one is appended. AddEntries holds a reference and
    // `current` a pointer to a config while AddText appends; in a vector both could dangle.
    std::deque<SourceConfig> configs;
    const SourceConfig* current = nullptr;
    OrderedSet<std::int32_t> inlineTexts;
    // Remembers the file that first gave an entry, so that a duplicate can name the other place.
    OrderedMap<std::string, Path> fileOfEntry;
    PackageMap packages;
    std::vector<std::string> faults;
};

} // namespace

PackageMap BuildPackages(const Path& sourceRoot, std::span<const Locale> languages) {
    return PackageBuilder(languages).Build(sourceRoot);
}

std::span<const Locale> OfferedLanguages() {
    // Static, because the returned span points at it after the function has ended.
    static constexpr Locale Offered[]{Locale::EN,  Locale::RU,  Locale::DE, Locale::FR, Locale::POR, Locale::ESP,
                                      Locale::JPN, Locale::KOR, Locale::TR, Locale::IT, Locale::VI};
    return Offered;
}

} // namespace Orvane::ContentBuild
