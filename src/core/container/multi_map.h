/*
 * Two maps from a key to a group of items, one holding plain sets and one counting how often each
 * item was added. Both drop a key together with its last item, so finding a key is enough to know
 * that something is stored under it.
 */
#pragma once

#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/log.h"

namespace Orvane::inline Tessark {

// A key is present exactly while its set is not empty.
template <class Key, class Item>
class MultiMap : public OrderedMap<Key, OrderedSet<Item>> {
    using Map = OrderedMap<Key, OrderedSet<Item>>;

public:
    void Add(const Key& key, Item item) { this->GetOrCreate(key).Add(std::move(item)); }

    using Map::Remove;
    void Remove(const Key& key, const Item& item) {
        if (auto* items = this->Find(key)) {
            items->Remove(item);
            if (items->empty()) {
                // Ends the life of the set that items points to, so it must come last.
                Map::Remove(key);
            }
        }
    }
};

// An item is present exactly while its count is above 0, and a key while it has an item.
template <class Key, class Item>
class NumberedMultiMap : public OrderedMap<Key, OrderedMap<Item, int>> {
    using Map = OrderedMap<Key, OrderedMap<Item, int>>;

public:
    // The count must be above 0, or a new item would be stored without being needed.
    void Add(const Key& key, const Item& item, int count) { this->GetOrCreate(key).GetOrCreate(item) += count; }

    void Remove(const Key& key, const Item& item, int count) {
        auto* items = this->Find(key);
        if (!items) {
            return;
        }
        int* current = items->Find(item);
        if (!current) {
            Log::Error("Try to delete {0} {1} by {2}", ToPrintable(key), count, ToPrintable(item));
            return;
        }
        // With 3 stored, removing 2 leaves 1, while removing 3 or more drops the item, so no count
        // reaches 0 or below.
        if (*current > count) {
            *current -= count;
            return;
        }
        if (*current < count) {
            Log::Error("Map consistency in danger: {0} | {1} | {2} > {3}", ToPrintable(key), ToPrintable(item), count,
                       *current);
        }
        items->Remove(item);
        if (items->empty()) {
            Map::Remove(key);
        }
    }
};

} // namespace Orvane::inline Tessark
