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

void MountBuiltContent() {
    App::RegisterModules();
    MountBuiltAssets();
}

void DefineBuiltContent(GroupComponent& group) {
    using namespace Configuration;
    using namespace ConfigRegistryFactoryUtils;

    MountBuiltContent();
    const auto factory =
        CreateReadOnly(nullptr, MakeRef<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions()));
    for (const std::string_view name : PackageNames()) {
        const ConfigPackage package{std::string(name)};
        const std::vector<ConfigData> configs = PackageRoot::Embedded().ReadConfigs(package).value();
        for (const auto& registry : ParseConfigRegistries(*factory, configs, GetConfigRegistryTypes(package))) {
            group.Define(registry);
        }
    }
    group.Define(MakeRef<LocalizationProvider>(*group.Cast<UILocalizedStringRegistry>(), Locale::EN));
}

Ref<Configuration::LocalizationProvider> BuiltEnglishTexts(Configuration::LocalizationProvider::Table own) {
    using namespace Configuration;
    using namespace ConfigRegistryFactoryUtils;

    MountBuiltContent();
    const auto factory =
        CreateReadOnly(nullptr, MakeRef<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions()));
    const std::array textsType{TypeOf<UILocalizedStringRegistry>()};
    for (const std::string_view name : PackageNames()) {
        const ConfigPackage package{std::string(name)};
        const std::vector<Type> types = GetConfigRegistryTypes(package);
        if (std::ranges::find(types, textsType[0]) == types.end()) {
            continue;
        }
        const std::vector<ConfigData> configs = PackageRoot::Embedded().ReadConfigs(package).value();
        const Ref<IConfigRegistry> registry = ParseConfigRegistries(*factory, configs, textsType).front();
        for (const auto& [id, entry] : dynamic_cast<const UILocalizedStringRegistry&>(*registry)) {
            own.emplace(id, entry.En);
        }
        return MakeRef<LocalizationProvider>(std::move(own));
    }
    throw InvalidOperationException("No package of the sample game holds its texts");
}

} // namespace Orvane::Testing
