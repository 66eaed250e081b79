/*
 * Keeps entries twice: rows hold them in order for walking, and idToEntry leads from an id to the
 * entry's address for lookup. Every change updates both and then calls OnEntryChanged, so a
 * derived registry sees the finished state.
 */
#include "configuration/registry/config_registry.h"

#include <algorithm>

#include "configuration/registry/registration.h"
#include "platform/base/exception.h"

namespace Orvane::Configuration {

RegistryTable::RegistryTable(const std::type_info& idInfo, const std::type_info& entryInfo)
    : idType(idInfo), entryType(entryInfo) {}

RegistryTable::~RegistryTable() = default;

std::string_view RegistryTable::Category() const {
    // Looks up the declaration by the object's own class, so this throws for a class that was not
    // added to a package.
    return RegistryDeclaration::Of(ClassOf(*this)).Category;
}

void RegistryTable::Allocate(std::size_t size) {
    rows.reserve(size);
    idToEntry.reserve(size);
}

void RegistryTable::Add(Core::ConfigId id, const Value& entry) {
    // The type check in AddressOf runs before emplace, and a known id fails before rows grows, so
    // neither error changes the table.
    if (!idToEntry.emplace(id.Value, AddressOf(entry)).second) {
        throw ArgumentException("{0}: entry with id '{1}' already exist", ClassOf(*this).Name(), id.Value);
    }
    rows.push_back({id.Value, entry});
    OnEntryChanged(id, FindEntry(id.Value));
}

void RegistryTable::Replace(Core::ConfigId id, const Value& entry) {
    const auto row = std::ranges::find(rows, id.Value, &RegistryRow::Id);
    // An unknown id is added at the end; a known one keeps its place in the order.
    if (row == rows.end()) {
        return Add(id, entry);
    }
    idToEntry[id.Value] = AddressOf(entry);
    row->Entry = entry;
    OnEntryChanged(id, FindEntry(id.Value));
}

void RegistryTable::Remove(Core::ConfigId id) {
    idToEntry.erase(id.Value);
    std::erase_if(rows, [&](const RegistryRow& row) { return row.Id == id.Value; });
    // Called for an id that had no entry too, so an override must accept that.
    OnEntryChanged(id, nullptr);
}

const void* RegistryTable::FindEntry(std::int32_t id) const {
    const auto found = idToEntry.find(id);
    return found == idToEntry.end() ? nullptr : found->second;
}

const void* RegistryTable::RequireEntry(std::int32_t id) const {
    const void* entry = FindEntry(id);
    if (!entry) {
        throw KeyNotFoundException("Item with id={0}({1}) not found in {2}", idType.Name(), id, ClassOf(*this).Name());
    }
    return entry;
}

const void* RegistryTable::RequireOnlyEntry() const {
    // No entries and two entries fail alike; past this check front() is valid.
    if (rows.size() != 1) {
        throw InvalidOperationException("Trying to get singleton config from {0} with {1} entries",
                                        ClassOf(*this).Name(), rows.size());
    }
    return rows.front().Entry.Address();
}

const void* RegistryTable::AddressOf(const Value& entry) const {
    // The typed getters of ConfigRegistry cast these untyped pointers back without a check of
    // their own, so nothing of another type may get past here.
    if (entry.GetType() != entryType) {
        throw InvalidCastException("{0} takes a {1}, not {2}", ClassOf(*this).Name(), entryType.Name(),
                                   entry ? entry.GetType().Name() : "null");
    }
    return entry.Address();
}

} // namespace Orvane::Configuration
