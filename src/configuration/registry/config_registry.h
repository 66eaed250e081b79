#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ids/ids.h"
#include "platform/base/types/value.h"

namespace Orvane::Configuration {

// One entry of a registry, whatever its types.
struct RegistryRow {
    std::int32_t Id;
    Value Entry;
};

// The untyped face of a registry, through which loaders and tools fill it.
class IConfigRegistry : public virtual Object {
public:
    // The section that the class was registered with.
    virtual std::string_view Category() const = 0;
    virtual Type GetIdType() const = 0;
    virtual Type GetConfigEntryType() const = 0;
    // In the order they were added.
    virtual std::span<const RegistryRow> Entries() const = 0;
    virtual bool ContainsRawKey(Core::ConfigId id) const = 0;

    virtual void Allocate(std::size_t size) = 0;
    // Both throw InvalidCastException for an entry of another type, and Add throws ArgumentException for a known id.
    virtual void Add(Core::ConfigId id, const Value& entry) = 0;
    virtual void Replace(Core::ConfigId id, const Value& entry) = 0;
    virtual void Remove(Core::ConfigId id) = 0;
};

// All that a registry does, compiled once. An entry keeps its address until it is replaced or removed.
class RegistryTable : public IConfigRegistry {
public:
    std::string_view Category() const final;
    Type GetIdType() const final { return idType; }
    Type GetConfigEntryType() const final { return entryType; }
    std::span<const RegistryRow> Entries() const final { return rows; }
    bool ContainsRawKey(Core::ConfigId id) const final { return FindEntry(id.Value) != nullptr; }

    void Allocate(std::size_t size) final;
    void Add(Core::ConfigId id, const Value& entry) final;
    void Replace(Core::ConfigId id, const Value& entry) final;
    void Remove(Core::ConfigId id) final;

    int Count() const { return static_cast<int>(rows.size()); }

protected:
    RegistryTable(const std::type_info& idInfo, const std::type_info& entryInfo);
    ~RegistryTable() override;

    const void* FindEntry(std::int32_t id) const;
    const void* RequireEntry(std::int32_t id) const;
    const void* RequireOnlyEntry() const;
    // After an entry was added or replaced, or removed (null), for a registry that keeps something derived from them.
    virtual void OnEntryChanged(Core::ConfigId /*id*/, const void* /*entry*/) {}

private:
    const void* AddressOf(const Value& entry) const;

    Type idType;
    Type entryType;
    std::vector<RegistryRow> rows;
    std::unordered_map<std::int32_t, const void*> idToEntry;
};

// A table of one kind of configuration:  struct TrapRegistry final : ConfigRegistry<TrapId, TrapEntry> {};
// It is walked in the order of its package:  for (const auto& [id, entry] : *traps)
template <class TId, class TEntry>
class ConfigRegistry : public RegistryTable {
public:
    using Id = TId;
    using Entry = TEntry;

    struct Pair {
        TId Id;
        const TEntry& Entry;
    };

    struct Iterator {
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;

        Pair operator*() const { return {TId(Row->Id), *static_cast<const TEntry*>(Row->Entry.Address())}; }
        Iterator& operator++() { return *this = {Row + 1}; }
        Iterator operator++(int) { return {Row++}; }
        bool operator==(const Iterator&) const = default;

        const RegistryRow* Row = nullptr;
    };

    ConfigRegistry() : RegistryTable(typeid(TId), typeid(TEntry)) {}

    // Throws KeyNotFoundException.
    const TEntry& Get(TId id) const { return *static_cast<const TEntry*>(RequireEntry(id.Value)); }
    // Null when the id has no entry.
    const TEntry* TryGet(TId id) const { return static_cast<const TEntry*>(FindEntry(id.Value)); }
    bool ContainsKey(TId id) const { return FindEntry(id.Value) != nullptr; }
    // Throws InvalidOperationException unless there is exactly one entry.
    const TEntry& GetSingleton() const { return *static_cast<const TEntry*>(RequireOnlyEntry()); }

    const TEntry& GetOrDefault(TId id) const {
        static const TEntry absent{};
        const TEntry* entry = TryGet(id);
        return entry ? *entry : absent;
    }

    using RegistryTable::Add;
    void Add(TId id, TEntry entry) { RegistryTable::Add(Core::ConfigId(id.Value), Value::Of(std::move(entry))); }

    Iterator begin() const { return {Entries().data()}; }
    Iterator end() const { return {Entries().data() + Count()}; }
};

// A registry that battle systems read in their loops. They run on the main thread and entries never move, so they read
// the one table that everybody reads.
template <class TId, class TEntry>
using UnmanagedConfigRegistry = ConfigRegistry<TId, TEntry>;

} // namespace Orvane::Configuration
