/*
 * Builds registries from raw entries. A processor pairs a new registry with the declaration that
 * selects its entries and the serializer that reads them, and ParseRegistry runs entries through
 * it. CreateRegistryAsync loads the package first, while ParseConfigRegistries works on entries
 * the caller already has.
 */
#include "configuration/registry/config_registry_factory.h"

#include <algorithm>

namespace Orvane::Configuration {

ConfigRegistryProcessor::ConfigRegistryProcessor(Type registryType, Ref<Core::ISerializer> serializer)
    : declaration(&RegistryDeclaration::Of(registryType)),
      serializer(std::move(serializer)),
      registry(registryType.Create().AsRef<IConfigRegistry>()) {}

bool ConfigRegistryProcessor::Matches(const ConfigData& data) const {
    // The package is not compared, so entries gathered from several packages are told apart by
    // section and entry name alone.
    return data.Category == declaration->Category && data.EntryName.Name == declaration->EntryName;
}

Value ConfigRegistryProcessor::ParseEntry(const ConfigData& data) const {
    try {
        return serializer->Deserialize(data.Data, declaration->EntryType);
    } catch (...) {
        // The original error is kept as the inner exception, and the id and text tell which entry
        // to look at.
        throw Exception(fmt::format("Error Deserialize {0}\n{1}", data.Id, AsText(data.Data)),
                        std::current_exception());
    }
}

ConfigRegistryFactory::ConfigRegistryFactory(Ref<IConfigurationLoader> loader, Ref<Core::ISerializer> serializer)
    : loader(std::move(loader)), serializer(std::move(serializer)) {}

ConfigRegistryProcessor ConfigRegistryFactory::CreateProcessor(Type registryType) const {
    return {registryType, serializer};
}

void ConfigRegistryFactory::ParseRegistry(std::span<const ConfigData> configs,
                                          const ConfigRegistryProcessor& processor) {
    const auto matches = [&](const ConfigData& data) { return processor.Matches(data); };
    // Counting first lets the table reserve its space once: if 3 of 10 entries match, it reserves
    // 3.
    processor.Registry()->Allocate(static_cast<std::size_t>(std::ranges::count_if(configs, matches)));
    for (const ConfigData& data : configs) {
        if (matches(data)) {
            // An entry that cannot be read, or an id that comes twice, throws from here; entries
            // added before it stay in the registry.
            processor.Registry()->Add(data.Id, processor.ParseEntry(data));
        }
    }
}

// The processor is taken by value so that the coroutine holds its own copy while it waits for the
// loader.
Task<std::vector<ConfigData>> ConfigRegistryFactory::LoadConfigsAsync(ConfigRegistryProcessor processor) {
    std::vector<ConfigData> configs =
        co_await loader->GetConfigurationFiles({std::string(processor.Declaration().Package)});
    // The loader answers with the whole package, so the entries of its other registries are
    // dropped here; the rest keep their order.
    std::erase_if(configs, [&](const ConfigData& data) { return !processor.Matches(data); });
    co_return configs;
}

Task<ConfigRegistryProcessor> ConfigRegistryFactory::CreateRegistryAsync(Type registryType) {
    const ConfigRegistryProcessor processor = CreateProcessor(registryType);
    const std::vector<ConfigData> configs = co_await LoadConfigsAsync(processor);
    ParseRegistry(configs, processor);
    co_return processor;
}

void ConfigRegistryFactory::Clear() {
    // A loader that is not clearable is left as it is. Registries already created keep their
    // entries either way.
    if (auto* clearable = dynamic_cast<IClearable*>(loader.Get())) {
        clearable->Clear();
    }
}

namespace ConfigRegistryFactoryUtils {

Ref<ConfigRegistryFactory> CreateReadOnly(Ref<IConfigurationLoader> loader, Ref<Core::ISerializer> serializer) {
    return MakeRef<ConfigRegistryFactory>(std::move(loader), std::move(serializer));
}

std::vector<Type> GetConfigRegistryTypes() {
    return TypeRegistry::Implementations(TypeId<IConfigRegistry>());
}

std::vector<Type> GetConfigRegistryTypes(const ConfigPackage& package) {
    std::vector<Type> types = GetConfigRegistryTypes();
    // The name must match exactly, and a package without registries gives an empty list. Of throws
    // if a registered class has no declaration, which fails the whole call.
    std::erase_if(types, [&](Type type) { return RegistryDeclaration::Of(type).Package != package.Name; });
    return types;
}

std::vector<Ref<IConfigRegistry>> ParseConfigRegistries(const ConfigRegistryFactory& factory,
                                                        std::span<const ConfigData> configs,
                                                        std::span<const Type> registryTypes) {
    std::vector<Ref<IConfigRegistry>> registries;
    registries.reserve(registryTypes.size());
    // The result at each index belongs to the type at the same index. Every type goes through all
    // the configs, and an entry that matches none of the types is passed over without an error.
    // The first exception ends the call with no registries returned.
    for (const Type type : registryTypes) {
        const ConfigRegistryProcessor processor = factory.CreateProcessor(type);
        ConfigRegistryFactory::ParseRegistry(configs, processor);
        registries.push_back(processor.Registry());
    }
    return registries;
}

} // namespace ConfigRegistryFactoryUtils
} // namespace Orvane::Configuration
