#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/base/collections/ordered_table.h"

namespace Orvane {

// A hash set that is walked in the order its values were added.
// A walk may remove values; if it adds one, its next step throws.
// Count, Contains, Remove, RemoveIf and Clear are inherited.
template <class T, class Hash = Hasher, class Equal = std::equal_to<>>
class OrderedSet : public Detail::OrderedTable<T, T, Hash, Equal> {
public:
    using iterator = Detail::OrderedIterator<const T>;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) { AddRange(values); }

    // False, and nothing changes, when the value is already there.
    bool Add(T value) {
        if (this->Contains(value)) {
            return false;
        }
        this->Append(std::move(value));
        return true;
    }

    void AddRange(const auto& values) {
        for (const auto& value : values) {
            Add(value);
        }
    }

    // A copy, which may be walked while the set changes.
    std::vector<T> ToList() const { return {this->begin(), this->end()}; }

    // Order does not count.
    bool operator==(const OrderedSet& other) const {
        return this->Count() == other.Count() &&
               std::all_of(this->begin(), this->end(), [&](const T& value) { return other.Contains(value); });
    }
};

} // namespace Orvane
