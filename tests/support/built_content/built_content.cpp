/*
 * Gives tests the built sample game, either whole in a group or as single registries and texts.
 * Each entry point first registers the modules and mounts the assets, then goes through the
 * package names and parses registries from the embedded packages. A fresh reader is made for each
 * use, so no parsed registry is shared between calls.
 */
#include "support/built_content/built_content.h"

#include <algorithm>
#include <array>

#include "app/modules.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localized_strings.h"
#include "configuration/packages/package_root.h"
#include "configuration/registry/config_registry_factory.h"
#include "configuration/registry/config_serializer.h"
#include "support/built_assets/built_assets.h"

namespace Orvane::Testing {

namespace {

using namespace Configuration;

// Reads the registries of the built packages as the client's loader does; nothing is written.
class BuiltPackages {
public:
    std::vector<Ref<IConfigRegistry>> Read(const ConfigPackage& package, std::span<const Type> types) const {
        // A package that cannot be read makes value() throw, so the test fails here and not later
        // on missing entries.
        const std::vector<ConfigData> configs = PackageRoot::Embedded().ReadConfigs(package).value();
        return ConfigRegistryFactoryUtils::ParseConfigRegistries(*factory, configs, types);
    }

private:
    Ref<ConfigRegistryFactory> factory = ConfigRegistryFactoryUtils::CreateReadOnly(
        nullptr, MakeRef<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions()));
};

} // namespace

void MountBuiltContent() {
    App::RegisterModules();
    MountBuiltAssets();
}

void DefineBuiltContent(GroupComponent& group) {
    MountBuiltContent();
    const BuiltPackages packages;
    for (const std::string_view name : PackageNames()) {
        const ConfigPackage package{std::string(name)};
        for (const auto& registry :
             packages.Read(package, ConfigRegistryFactoryUtils::GetConfigRegistryTypes(package))) {
            group.Define(registry);
        }
    }
    // This has to follow the loop: the cast finds the string registry that one of the packages has
    // just defined.
    group.Define(MakeRef<LocalizationProvider>(*group.Cast<UILocalizedStringRegistry>(), Locale::EN));
}

Ref<IConfigRegistry> BuiltRegistry(Type type) {
    MountBuiltContent();
    const std::array types{type};
    for (const std::string_view name : PackageNames()) {
        const ConfigPackage package{std::string(name)};
        const std::vector<Type> held = ConfigRegistryFactoryUtils::GetConfigRegistryTypes(package);
        // The types a package holds are known without reading it, so only the package that matches
        // is parsed. Since a single type is asked for, the front of the result is the registry
        // wanted.
        if (std::ranges::find(held, type) != held.end()) {
            return BuiltPackages().Read(package, types).front();
        }
    }
    throw InvalidOperationException("No package of the sample game holds {0}", type.Name());
}

// Stops at the first package that holds the texts, and throws if there is none. The table is taken
// by value, so it can be filled up and moved into the provider without touching the caller's.
Ref<LocalizationProvider> BuiltEnglishTexts(LocalizationProvider::Table own) {
    MountBuiltContent();
    const std::array textsType{TypeOf<UILocalizedStringRegistry>()};
    for (const std::string_view name : PackageNames()) {
        const ConfigPackage package{std::string(name)};
        const std::vector<Type> types = ConfigRegistryFactoryUtils::GetConfigRegistryTypes(package);
        if (std::ranges::find(types, textsType[0]) == types.end()) {
            continue;
        }
        const Ref<IConfigRegistry> registry = BuiltPackages().Read(package, textsType).front();
        for (const auto& [id, entry] : dynamic_cast<const UILocalizedStringRegistry&>(*registry)) {
            // emplace leaves an id that is already present alone, which is how the test's own text
            // wins. If `own` maps an id to "Go" and the game says "Play", the provider says "Go".
            own.emplace(id, entry.En);
        }
        return MakeRef<LocalizationProvider>(std::move(own));
    }
    throw InvalidOperationException("No package of the sample game holds its texts");
}

} // namespace Orvane::Testing
