#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/registry.h"

namespace Orvane::Configuration {

// Where the entries of a registry class come from; attached to its Type. The names are literals.
struct RegistryDeclaration {
    // Throws for a class that no package has.
    static const RegistryDeclaration& Of(Type registryType);

    std::string_view Package;
    std::string_view Category;
    std::string_view EntryName;
    Type IdType;
    Type EntryType;
};

// Makes the loader of the package fill and define each registry added here, and the content build accept its entries:
//     const Configuration::PackageRegistries registries(module, "battle.core");
//     registries.Add<WeaponRegistry>("items", "Weapon");
class PackageRegistries {
public:
    PackageRegistries(Module& module, const char* package) : module(module), package(package) {}

    template <std::derived_from<RegistryTable> Registry>
    void Add(const char* section, const char* entryName) const {
        static const RegistryDeclaration declaration{package, section, entryName, TypeId<typename Registry::Id>(),
                                                     TypeOf<typename Registry::Entry>()};
        TypeOf<Registry>().Attach(declaration);
        module.Add(TypeOf<Registry>());
    }

private:
    Module& module;
    const char* package;
};

// Every package that the client loads, in the order the content build writes them.
std::span<const std::string_view> PackageNames();

} // namespace Orvane::Configuration
