#include "core/container/data_entry.h"

#include <algorithm>

namespace Orvane::inline Tessark {
namespace {

auto Holding(const Value& value) {
    return [&value](const DefinedValue& defined) { return defined.Holds(value); };
}

} // namespace

bool DataEntry::Add(const Value& value) {
    if (std::ranges::any_of(list->Values, Holding(value))) {
        return false;
    }
    list->Values.emplace_back(value, dataType);
    return true;
}

bool DataEntry::Remove(const Value& value) {
    const auto found = std::ranges::find_if(list->Values, Holding(value));
    if (found == list->Values.end()) {
        return false;
    }
    list->Values.erase(found);
    return true;
}

DataEntry& DefinedTypeMap::TryAdd(Type type, const Value& value) {
    DataEntry* entry = type2Data.Find(type);
    if (!entry) {
        entry = &type2Data.Add(type, DataEntry(type));
    }
    entry->Add(value);
    return *entry;
}

std::vector<const DataEntry*> DefinedTypeMap::GetDefinedValues() const {
    std::vector<const DataEntry*> entries;
    for (const auto& [type, entry] : type2Data) {
        entries.push_back(&entry);
    }
    return entries;
}

} // namespace Orvane::inline Tessark
