/*
 * Adds types, ownership and key comparison to an InsertionIndex, which deals in slots and
 * pointers. A lookup hashes the key, steps through the slots that have this hash and compares
 * keys; a walk goes from slot to slot in the order of insertion. Append gives a heap-allocated
 * entry to the index and Erase takes it out and deletes it, so the table owns exactly what its
 * index holds.
 */
#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "platform/base/collections/hash.h"
#include "platform/base/collections/insertion_index.h"

namespace Orvane::Detail {

// What a key is looked up by: a text key needs no copy for that.
template <class Key>
using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

template <class Entry>
class OrderedIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Entry>;
    using difference_type = std::ptrdiff_t;
    using pointer = Entry*;
    using reference = Entry&;

    OrderedIterator() = default;
    // Stepping on from NoSlot leads to the first entry, or back to NoSlot in an empty table, which
    // makes begin equal to end. The version noted here goes along with each step, so that
    // Following can tell when entries were added since.
    explicit OrderedIterator(const InsertionIndex& walked) : index(&walked), version(walked.Version()) { ++*this; }

    Entry& operator*() const { return *operator->(); }
    Entry* operator->() const { return static_cast<Entry*>(index->EntryAt(slot)); }

    OrderedIterator& operator++() {
        slot = index->Following(slot, version);
        return *this;
    }

    OrderedIterator operator++(int) {
        const OrderedIterator before = *this;
        ++*this;
        return before;
    }

    // Only slots are compared, so both iterators must belong to the same table.
    bool operator==(const OrderedIterator& other) const { return slot == other.slot; }

private:
    const InsertionIndex* index = nullptr;
    int slot = InsertionIndex::NoSlot;
    int version = 0;
};

// What OrderedMap and OrderedSet share: it owns the entries, each at an address of its own.
template <class Key, class Entry, class Hash, class Equal>
class OrderedTable {
public:
    using key_type = Key;
    using value_type = Entry;
    using const_iterator = OrderedIterator<const Entry>;

    OrderedTable() = default;
    OrderedTable(OrderedTable&& other) noexcept { index.Swap(other.index); }

    // Delegating to the default constructor first means that the destructor runs when copying an
    // entry throws, which frees the entries copied so far.
    OrderedTable(const OrderedTable& other) : OrderedTable() {
        for (const Entry& entry : other) {
            Append(entry);
        }
    }

    // Taking the argument by value serves both copying and moving: a copy that throws does so
    // before this table changes, and the old entries are destroyed with the parameter.
    OrderedTable& operator=(OrderedTable other) noexcept {
        index.Swap(other.index);
        return *this;
    }

    ~OrderedTable() {
        RemoveIf([](const Entry&) { return true; });
    }

    int Count() const { return index.Count(); }
    bool Contains(KeyView<Key> key) const { return SlotOf(key) != InsertionIndex::NoSlot; }

    // False when there was no such key.
    bool Remove(KeyView<Key> key) {
        const int slot = SlotOf(key);
        if (slot == InsertionIndex::NoSlot) {
            return false;
        }
        Erase(slot);
        return true;
    }

    // Returns how many entries went.
    int RemoveIf(auto&& isUnwanted) {
        int removed = 0;
        int slot = InsertionIndex::NoSlot;
        // The current version is passed on each step, unlike in an iterator, so entries added by
        // the predicate do not end the loop with an exception. The step starts from a slot that
        // may just have been erased.
        while ((slot = index.Following(slot, index.Version())) != InsertionIndex::NoSlot) {
            if (isUnwanted(std::as_const(*EntryAt(slot)))) {
                Erase(slot);
                ++removed;
            }
        }
        return removed;
    }

    // The entries are destroyed once the table is empty, so their destructors may use it.
    void Clear() { const OrderedTable discarded(std::move(*this)); }

    std::size_t size() const { return static_cast<std::size_t>(Count()); }
    bool empty() const { return Count() == 0; }
    const_iterator begin() const { return const_iterator(index); }
    const_iterator end() const { return {}; }

protected:
    Entry* FindEntry(KeyView<Key> key) const {
        const int slot = SlotOf(key);
        return slot == InsertionIndex::NoSlot ? nullptr : EntryAt(slot);
    }

    template <class... Arguments>
    Entry& Append(Arguments&&... arguments) {
        // The unique_ptr keeps the entry until the index has it, so nothing leaks when hashing or
        // the index throws. Duplicates are not looked for: callers check Contains or Find first.
        auto entry = std::make_unique<Entry>(std::forward<Arguments>(arguments)...);
        index.Append(entry.get(), Hash{}(KeyOf(*entry)));
        return *entry.release();
    }

    InsertionIndex index;

private:
    static const Key& KeyOf(const Entry& entry) {
        if constexpr (std::is_same_v<Key, Entry>) {
            return entry; // NOLINT(bugprone-return-const-ref-from-parameter): only ever given an entry of the table
        } else {
            return entry.first;
        }
    }

    Entry* EntryAt(int slot) const { return static_cast<Entry*>(index.EntryAt(slot)); }
    void Erase(int slot) { delete static_cast<Entry*>(index.Extract(slot)); }

    int SlotOf(KeyView<Key> key) const {
        // Entries are hashed by their Key but looked up by a KeyView, so Hash must give a
        // std::string and a std::string_view of the same text the same result.
        int slot = index.FirstWithHash(Hash{}(key));
        while (slot != InsertionIndex::NoSlot && !Equal{}(KeyOf(*EntryAt(slot)), key)) {
            slot = index.NextWithHash(slot);
        }
        return slot;
    }
};

} // namespace Orvane::Detail
