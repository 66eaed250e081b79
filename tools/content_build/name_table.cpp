/*
 * Keeps the ids of configs by section and name, and turns the names that entries use into those
 * ids. Add fills two maps for a section, name to id and id to name, so that a clash shows from
 * either side. Resolve searches the sections that the registries give for an id type, so the names
 * it is asked for have to be added first.
 */
#include "content_build/name_table.h"

#include <fmt/ranges.h>

#include "core/ids/id_of_name.h"
#include "platform/base/collections/list.h"
#include "platform/base/exception.h"

namespace Orvane::ContentBuild {

NameTable::NameTable(std::span<const Configuration::RegistryDeclaration> registries) : registries(registries) {}

std::int32_t NameTable::Add(const std::string& sectionName, const std::string& name, std::optional<std::int32_t> id) {
    Section& section = sections[sectionName];
    // emplace leaves an existing name as it is and returns its id. After an Add with 7, one
    // without an id gives 7 and one with 8 throws. Added first without an id, the name would be
    // fixed to its hash, and a different number would be refused later.
    const std::int32_t known = section.Ids.emplace(name, id.value_or(Core::HashOfName(name))).first->second;
    if (id && *id != known) {
        throw ArgumentException("It has the id {0} here and {1} elsewhere", *id, known);
    }
    // The reverse map finds two names with one id, be it given by hand or by hash. Ids need to be
    // unique within a section, not across sections.
    if (const std::string& holder = section.Names.emplace(known, name).first->second; holder != name) {
        throw ArgumentException("Its id {0} is also that of '{1}'", known, holder);
    }
    return known;
}

std::int32_t NameTable::Resolve(std::string_view name, Type idType) const {
    const std::vector<std::string_view> searched = SectionsOf(idType);
    std::optional<std::int32_t> found;
    for (const std::string_view section : searched) {
        const std::optional<std::int32_t> id = Find(section, name);
        // The same name in two sections is no conflict while both give the same id.
        if (id && found && id != found) {
            throw ArgumentException("Several sections have a '{0}'; write it as '{1}/{0}' or the like", name, section);
        }
        found = id ? id : found;
    }
    // The whole name is tried first, so a name that itself contains a slash is found as it stands.
    // The section written before the first slash may be one outside those searched for the type.
    if (const std::size_t slash = name.find('/'); !found && slash != std::string_view::npos) {
        found = Find(name.substr(0, slash), name.substr(slash + 1));
    }
    if (!found) {
        throw KeyNotFoundException("There is no '{0}' in {1}", name,
                                   searched.size() > 3 ? "any section"
                                                       : fmt::format("{0}", fmt::join(searched, " or ")));
    }
    return *found;
}

std::optional<std::int32_t> NameTable::Find(std::string_view sectionName, std::string_view name) const {
    const auto section = sections.find(sectionName);
    if (section == sections.end()) {
        return std::nullopt;
    }
    const auto id = section->second.Ids.find(name);
    return id == section->second.Ids.end() ? std::nullopt : std::optional(id->second);
}

std::vector<std::string_view> NameTable::SectionsOf(Type idType) const {
    std::vector<std::string_view> names;
    for (const Configuration::RegistryDeclaration& registry : registries) {
        // Several registries can share a section, which should be searched and named in messages
        // once.
        if (registry.IdType == idType && !Contains(names, registry.Category)) {
            names.push_back(registry.Category);
        }
    }
    if (names.empty()) {
        for (const auto& [name, section] : sections) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace Orvane::ContentBuild
