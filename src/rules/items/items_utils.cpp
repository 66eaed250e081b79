/*
 * Repacks item lists into stacks of allowed size and answers small questions about an item's
 * rarity and type.
 */
#include "rules/items/items_utils.h"

#include "platform/base/exception.h"

namespace Orvane::Rules::inline ItemsUtils {
namespace {

// The stack must hold less than stackSize on entry, or the unsigned subtraction would wrap;
// StackItems checks this. With a size of 10, counts of 7 and 5 become 10 and 2. Once the stack is
// full, the amounts are 0.
void TopUp(State::Item& stack, std::span<State::Item> donors, std::uint32_t stackSize) {
    for (State::Item& donor : donors) {
        if (IsSameType(donor, stack)) {
            const std::uint32_t amount = std::min(donor.Count, stackSize - stack.Count);
            donor.Count -= amount;
            stack.Count += amount;
        }
    }
}

} // namespace

void StackItems(State::ItemList& items, const Configuration::ItemRegistry& itemRegistry) {
    // Works on a copy, so the caller's list is unchanged if a lookup or the size check throws.
    State::ItemList unpacked = items;
    State::ItemList stacks;
    for (auto item = unpacked.begin(); item != unpacked.end(); ++item) {
        const std::uint32_t stackSize = itemRegistry.Get(item->Id).StackSize;
        if (stackSize == 0) {
            // A size of 0 would keep the loop below from ever ending, as it would cut off 0 pieces
            // at a time.
            throw InvalidOperationException("Item with id={0} has a stack size of 0", item->Id);
        }
        if (item->Count < stackSize) {
            TopUp(*item, {item + 1, unpacked.end()}, stackSize);
        }
        // A count of 25 with a size of 10 gives 10, 10 and 5. A donor drained to 0 adds no stack.
        for (std::uint32_t left = item->Count; left > 0; left -= stacks.back().Count) {
            stacks.push_back(Copy(*item, std::min(left, stackSize)));
        }
    }
    items = std::move(stacks);
}

std::optional<Core::RarityType> TryGetNextItemRarity(const State::Item& item) {
    using enum Core::RarityType;
    // The pairs must stay in ascending order, as the first grade not below the item's rarity
    // decides. A value between Common and Rare fails the first test, passes the second and gives
    // Epic.
    for (const auto& [grade, next] : {std::pair(Common, Rare), std::pair(Rare, Epic), std::pair(Epic, Legendary)}) {
        if (item.Rarity <= static_cast<std::uint16_t>(grade)) {
            return next;
        }
    }
    return std::nullopt;
}

bool IsCurrency(const State::Slot& item, const Configuration::ItemRegistry& itemRegistry) {
    const Configuration::ItemEntry* entry = item ? itemRegistry.TryGet(item->Id) : nullptr;
    return entry && IsType(*entry, Configuration::ItemType::Currency);
}

} // namespace Orvane::Rules::inline ItemsUtils
