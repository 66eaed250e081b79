/*
 * Provides the checks and arithmetic for working on slot lists. Whatever sets a list's length
 * calls CheckLength before touching the list, so a refused call leaves it as it was. ChangeCount
 * reaches its slot through ItemAt, which turns a missing slot or item into an exception.
 */
#include "state/containers/container_extensions.h"

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"

namespace Orvane::State::inline ContainerExtensions {
namespace {

void CheckLength(int length, std::string_view argument) {
    if (length > MaxContainerSlots) {
        throw ArgumentOutOfRangeException("{0}: a container has at most {1} slots, not {2}", argument,
                                          MaxContainerSlots, length);
    }
}

void Lengthen(auto& list, int capacity, const auto& value) {
    CheckLength(capacity, "capacity");
    // The maximum keeps resize from cutting a longer list: capacity 5 leaves eight slots at eight
    // and brings three up to five.
    list.resize(std::max(CountOf(list), capacity), value);
}

} // namespace

void Fill(SlotList& slots, int capacity, const Slot& value) {
    Lengthen(slots, capacity, value);
}

void Fill(ItemList& items, int capacity, const Item& value) {
    Lengthen(items, capacity, value);
}

SlotList Copy(const SlotList& slots) {
    CheckLength(CountOf(slots), "items");
    return slots;
}

ItemList Copy(const ItemList& items) {
    CheckLength(CountOf(items), "items");
    return items;
}

void CopyTo(const SlotList& source, SlotList& target) {
    CheckLength(CountOf(source), "capacity");
    target = source;
}

void CopyTo(const ItemList& source, ItemList& target) {
    CheckLength(CountOf(source), "capacity");
    target = source;
}

Item& ItemAt(SlotList& slots, int index) {
    Slot& slot = At(slots, index);
    if (!slot) {
        throw InvalidOperationException("Slot {0} holds no item", index);
    }
    return *slot;
}

void ChangeCount(SlotList& slots, int index, std::int64_t delta) {
    Item& item = ItemAt(slots, index);
    // Done in 64 bits, so a sum outside the 32-bit range is seen here instead of wrapping: 5
    // pieces and -7 give -2, which empties the slot.
    const std::int64_t count = item.Count + delta;
    if (count <= 0) {
        // ItemAt has already checked the index. After the reset, `item` no longer refers to a live
        // item.
        slots[index].reset();
    } else if (std::in_range<std::uint32_t>(count)) {
        item.Count = static_cast<std::uint32_t>(count);
    } else {
        throw OverflowException("Slot {0} cannot hold {1} pieces", index, count);
    }
}

bool IsInitialized(const SlotList& slots) {
    // A list of empty slots is initialized although IsEmpty holds for it; a list without slots is
    // empty and not initialized.
    return !slots.empty();
}

int CountOccupiedSlots(const SlotList& slots) {
    return static_cast<int>(std::ranges::count_if(slots, [](const Slot& slot) { return !State::IsEmpty(slot); }));
}

bool IsEmpty(const SlotList& slots) {
    return CountOccupiedSlots(slots) == 0;
}

std::uint32_t CountItems(const SlotList& slots, Core::ItemId id) {
    std::uint32_t count = 0;
    for (const Slot& slot : slots) {
        if (!State::IsEmpty(slot) && slot->Id == id) {
            count += slot->Count;
        }
    }
    return count;
}

ItemList MergeItems(const ItemList& items) {
    ItemList merged;
    for (const Item& item : items) {
        // `sum` points into `merged`, so it must not be kept past a push_back. Two of A, one of B
        // and three of A give five of A, then one of B.
        if (Item* sum = FindFirst(merged, [&](const Item& other) { return other.Id == item.Id; })) {
            sum->Count += item.Count;
        } else {
            merged.push_back({.Id = item.Id, .Count = item.Count});
        }
    }
    return merged;
}

} // namespace Orvane::State::inline ContainerExtensions
