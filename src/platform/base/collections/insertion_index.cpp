#include "platform/base/collections/insertion_index.h"

#include <bit>
#include <utility>

#include "platform/base/exception.h"

namespace Orvane::Detail {

int InsertionIndex::Following(int slot, int walkVersion) const {
    if (walkVersion != version) {
        throw InvalidOperationException("The collection was changed while it was being walked");
    }
    while (++slot < std::ssize(slots)) {
        if (EntryAt(slot)) {
            return slot;
        }
    }
    return NoSlot;
}

void InsertionIndex::Append(void* entry, std::size_t hash) {
    if (slots.size() == buckets.size()) {
        CloseHolesAndGrow();
    }
    slots.push_back({entry, hash, NoSlot});
    Link(slots.size() - 1);
    ++count;
    ++version;
}

void* InsertionIndex::Extract(int slot) {
    Slot& removed = slots[static_cast<std::size_t>(slot)];
    int* link = &buckets[BucketOf(removed.Hash)];
    while (*link != slot) {
        link = &slots[static_cast<std::size_t>(*link)].Next;
    }
    *link = removed.Next;
    --count;
    return std::exchange(removed.Entry, nullptr);
}

void InsertionIndex::Swap(InsertionIndex& other) noexcept {
    slots.swap(other.slots);
    buckets.swap(other.buckets);
    std::swap(count, other.count);
    ++version;
    ++other.version;
}

void InsertionIndex::Link(std::size_t slot) {
    slots[slot].Next = std::exchange(buckets[BucketOf(slots[slot].Hash)], static_cast<int>(slot));
}

void InsertionIndex::CloseHolesAndGrow() {
    std::erase_if(slots, [](const Slot& slot) { return !slot.Entry; });
    buckets.assign(std::bit_ceil(slots.size() * 3 / 2 + 4), NoSlot);
    slots.reserve(buckets.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        Link(slot);
    }
}

void ThrowDuplicateKey(std::string_view key) {
    throw ArgumentException("An item with the same key has already been added. Key: {0}", key);
}

void ThrowMissingKey(std::string_view key) {
    throw KeyNotFoundException("The key '{0}' was not found", key);
}

} // namespace Orvane::Detail
