#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "configuration/registry/registration.h"

namespace Orvane::ContentBuild {

// The id of every config, by section and name.
class NameTable {
public:
    // The registries say in which sections each kind of id is looked for.
    explicit NameTable(std::span<const Configuration::RegistryDeclaration> registries);

    // Gives the id that the config has: the one it was added with before, or else this one, or else that of its name.
    // Throws when that would make two ids of one config, or two configs of one id.
    std::int32_t Add(const std::string& section, const std::string& name, std::optional<std::int32_t> id);

    // Takes "name" or "section/name". A type that keys no registry, or no type, may be of any section. Throws unless
    // that leaves exactly one id.
    std::int32_t Resolve(std::string_view name, Type idType) const;

private:
    struct Section {
        std::map<std::string, std::int32_t, std::less<>> Ids;
        std::map<std::int32_t, std::string> Names;
    };

    std::optional<std::int32_t> Find(std::string_view section, std::string_view name) const;
    std::vector<std::string_view> SectionsOf(Type idType) const;

    std::span<const Configuration::RegistryDeclaration> registries;
    std::map<std::string, Section, std::less<>> sections;
};

} // namespace Orvane::ContentBuild
