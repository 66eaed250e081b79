#pragma once

#include "configuration/registry/config_data.h"
#include "configuration/registry/registration.h"
#include "core/json/json_serializer.h"

namespace Orvane::Configuration {

// A new registry of one class, and the way its entries are recognised and read.
class ConfigRegistryProcessor {
public:
    ConfigRegistryProcessor(Type registryType, Ref<Core::ISerializer> serializer);

    const RegistryDeclaration& Declaration() const { return *declaration; }
    const Ref<IConfigRegistry>& Registry() const { return registry; }

    // Whether the section and the entry name are those of the registry.
    bool Matches(const ConfigData& data) const;
    // Empty for the JSON null. The error of a bad entry holds its id and its whole text.
    Value ParseEntry(const ConfigData& data) const;

private:
    const RegistryDeclaration* declaration;
    Ref<Core::ISerializer> serializer;
    Ref<IConfigRegistry> registry;
};

class ConfigRegistryFactory final : public IClearable {
public:
    ConfigRegistryFactory(Ref<IConfigurationLoader> loader, Ref<Core::ISerializer> serializer);

    ConfigRegistryProcessor CreateProcessor(Type registryType) const;
    // Adds the entries that match, in their order. The first bad one ends it.
    static void ParseRegistry(std::span<const ConfigData> configs, const ConfigRegistryProcessor& processor);

    // The entries of the processor's package that match it.
    Task<std::vector<ConfigData>> LoadConfigsAsync(ConfigRegistryProcessor processor);
    Task<ConfigRegistryProcessor> CreateRegistryAsync(Type registryType);

    void Clear() override;

private:
    Ref<IConfigurationLoader> loader;
    Ref<Core::ISerializer> serializer;
};

namespace ConfigRegistryFactoryUtils {

Ref<ConfigRegistryFactory> CreateReadOnly(Ref<IConfigurationLoader> loader, Ref<Core::ISerializer> serializer);

// In the order of registration.
std::vector<Type> GetConfigRegistryTypes();
std::vector<Type> GetConfigRegistryTypes(const ConfigPackage& package);

// One filled registry for each class.
std::vector<Ref<IConfigRegistry>> ParseConfigRegistries(const ConfigRegistryFactory& factory,
                                                        std::span<const ConfigData> configs,
                                                        std::span<const Type> registryTypes);

} // namespace ConfigRegistryFactoryUtils
} // namespace Orvane::Configuration
