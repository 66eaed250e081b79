#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Orvane::Detail {

// The part of OrderedMap and OrderedSet that is compiled once: pointers to entries in the order they were added,
// chained by hash. A removed entry leaves a hole, so that a walk in progress keeps its place.
class InsertionIndex {
public:
    static constexpr int NoSlot = -1;

    int Count() const { return count; }
    int Version() const { return version; }
    void* EntryAt(int slot) const { return slots[static_cast<std::size_t>(slot)].Entry; }

    int FirstWithHash(std::size_t hash) const { return buckets.empty() ? NoSlot : buckets[BucketOf(hash)]; }
    int NextWithHash(int slot) const { return slots[static_cast<std::size_t>(slot)].Next; }

    // The first entry after `slot`, for a walk that began at `walkVersion`; throws if entries were added since.
    int Following(int slot, int walkVersion) const;

    void Append(void* entry, std::size_t hash);
    void* Extract(int slot);

    // Exchanges the entries; walks over either side are over.
    void Swap(InsertionIndex& other) noexcept;

private:
    struct Slot {
        void* Entry;
        std::size_t Hash;
        int Next;
    };

    // Multiplying spreads hashes that differ only in their high or low bits, as pointers and ids do.
    std::size_t BucketOf(std::size_t hash) const { return (hash * 0x9E3779B97F4A7C15ULL >> 32) & (buckets.size() - 1); }

    void Link(std::size_t slot);
    void CloseHolesAndGrow();

    std::vector<Slot> slots;
    std::vector<int> buckets;
    int count = 0;
    int version = 0;
};

[[noreturn]] void ThrowDuplicateKey(std::string_view key);
[[noreturn]] void ThrowMissingKey(std::string_view key);

} // namespace Orvane::Detail
