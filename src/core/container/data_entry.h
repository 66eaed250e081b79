#pragma once

#include "core/container/defined_value.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::inline Tessark {

// The values defined under one type in one group, in the order they came.
class DataEntry {
public:
    explicit DataEntry(Type dataType) : dataType(dataType) {}

    Type DataType() const { return dataType; }
    std::span<const DefinedValue> Values() const { return list->Values; }

    // False when the value was there already, or was not there.
    bool Add(const Value& value);
    bool Remove(const Value& value);

    // The oldest; unset when the entry is empty.
    DefinedValue GetAnyValue() const { return IsEmpty() ? DefinedValue() : list->Values.front(); }
    bool IsEmpty() const { return list->Values.empty(); }
    bool IsSingleValue() const { return list->Values.size() == 1; }
    // Always the same list, which follows later changes; null when the entry is empty.
    Ref<DefinedValueList> MakeCollection() const { return IsEmpty() ? nullptr : list; }

private:
    Type dataType;
    Ref<DefinedValueList> list = MakeRef<DefinedValueList>();
};

// A group's entries. One that has become empty stays, and hides the values of the groups above from injection.
class DefinedTypeMap {
public:
    DataEntry& TryAdd(Type type, const Value& value);
    DataEntry* TryGet(Type type) { return type2Data.Find(type); }
    const DataEntry* TryGet(Type type) const { return type2Data.Find(type); }
    std::vector<const DataEntry*> GetDefinedValues() const;

private:
    OrderedMap<Type, DataEntry> type2Data;
};

} // namespace Orvane::inline Tessark
