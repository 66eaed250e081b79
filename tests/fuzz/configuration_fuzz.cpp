#include <cstdint>
#include <optional>
#include <vector>

#include "app/modules.h"
#include "configuration/packages/package_file.h"
#include "configuration/registry/config_registry_factory.h"
#include "configuration/registry/config_serializer.h"
#include "platform/base/exception.h"

using namespace Orvane;
using namespace Orvane::Configuration;

// A configuration package as the persistent copy keeps it, and as the configuration service sends its entries: every
// registry of the client reads what is its own of it, or refuses it with one of our exceptions. Any other failure, or a
// crash, is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Ref<ConfigRegistryFactory> factory = [] {
        App::RegisterModules();
        return ConfigRegistryFactoryUtils::CreateReadOnly(
            nullptr, MakeRef<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions()));
    }();
    static const std::vector<Type> registries = ConfigRegistryFactoryUtils::GetConfigRegistryTypes();

    std::optional<std::vector<ConfigData>> configs;
    try {
        configs = DeserializePackage({data, size});
    } catch (const FormatException&) {
        return 0;
    }
    if (!configs) {
        return 0;
    }
    try {
        ConfigRegistryFactoryUtils::ParseConfigRegistries(*factory, *configs, registries);
    } catch (const Exception&) {
    }
    return 0;
}
