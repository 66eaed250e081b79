#include "support/built_content/built_content.h"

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

} // namespace Orvane::Testing
