#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/base/collections/ordered_table.h"
#include "platform/base/text/printable.h"

namespace Orvane {

// A hash map that is walked in the order its keys were added: `for (auto& [key, value] : map)`.
// A value keeps its address until it is removed. A walk may remove entries; if it adds one, its next step throws.
// Count, Contains, Remove, RemoveIf and Clear are inherited.
template <class Key, class Value, class Hash = Hasher, class Equal = std::equal_to<>>
class OrderedMap : public Detail::OrderedTable<Key, std::pair<const Key, Value>, Hash, Equal> {
    using Entry = std::pair<const Key, Value>;
    using Table = Detail::OrderedTable<Key, Entry, Hash, Equal>;
    using KeyView = Detail::KeyView<Key>;

public:
    using mapped_type = Value;
    using iterator = Detail::OrderedIterator<Entry>;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) {
            Add(key, value);
        }
    }

    // Throws ArgumentException when the key is already there.
    Value& Add(Key key, Value value) {
        if (this->Contains(key)) {
            Detail::ThrowDuplicateKey(ToPrintable(key));
        }
        return this->Append(std::move(key), std::move(value)).second;
    }

    // False, and nothing changes, when the key is already there.
    bool TryAdd(Key key, Value value) {
        if (this->Contains(key)) {
            return false;
        }
        this->Append(std::move(key), std::move(value));
        return true;
    }

    // Adds or replaces; a replaced value keeps its place in the order.
    Value& Set(Key key, Value value) {
        if (Value* existing = Find(key)) {
            return *existing = std::move(value);
        }
        return this->Append(std::move(key), std::move(value)).second;
    }

    // Null when there is no such key.
    Value* Find(KeyView key) { return FindValue(key); }
    const Value* Find(KeyView key) const { return FindValue(key); }

    // Throws KeyNotFoundException when there is no such key.
    Value& At(KeyView key) { return RequireValue(key); }
    const Value& At(KeyView key) const { return RequireValue(key); }

    // Adds a default value when there is no such key.
    Value& GetOrCreate(KeyView key) {
        Value* existing = Find(key);
        return existing ? *existing
                        : this->Append(std::piecewise_construct, std::forward_as_tuple(key), std::tuple()).second;
    }

    Value& operator[](KeyView key) { return GetOrCreate(key); }

    // The fallback is returned by a move; a conditional expression would copy it.
    Value GetOrDefault(KeyView key, Value fallback = Value()) const {
        if (const Value* existing = Find(key)) {
            return *existing;
        }
        return fallback;
    }

    // Copies, which may be walked while the map changes.
    std::vector<Key> Keys() const { return Column<Key>(&Entry::first); }
    std::vector<Value> Values() const { return Column<Value>(&Entry::second); }

    using Table::begin;
    using Table::end;
    iterator begin() { return iterator(this->index); }
    iterator end() { return {}; }

    // Order does not count.
    bool operator==(const OrderedMap& other) const {
        return this->Count() == other.Count() && std::all_of(begin(), end(), [&](const Entry& entry) {
                   const Value* counterpart = other.Find(entry.first);
                   return counterpart && *counterpart == entry.second;
               });
    }

private:
    Value* FindValue(KeyView key) const {
        Entry* entry = this->FindEntry(key);
        return entry ? std::addressof(entry->second) : nullptr;
    }

    Value& RequireValue(KeyView key) const {
        Value* value = FindValue(key);
        if (!value) {
            Detail::ThrowMissingKey(ToPrintable(key));
        }
        return *value;
    }

    template <class T>
    std::vector<T> Column(auto member) const {
        std::vector<T> column;
        column.reserve(this->size());
        for (const Entry& entry : *this) {
            column.push_back(entry.*member);
        }
        return column;
    }
};

} // namespace Orvane
