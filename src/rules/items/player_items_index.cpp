/*
 * Builds and queries an index from item id to the total held and the slots that hold it. The owner
 * adds the containers one after another, and that order, then the slot order, becomes the order in
 * which items are spent. Clear empties the index but keeps its slot lists, which the next build
 * takes up again.
 */
#include "rules/items/player_items_index.h"

#include "state/inventory/currency_state.h"

namespace Orvane::Rules {

void PlayerItemsIndex::Add(State::ContainerType type, std::int64_t id, const State::SlotList& items) {
    for (std::size_t slotId = 0; slotId < items.size(); ++slotId) {
        if (!IsEmpty(items[slotId])) {
            Add(*items[slotId], {{id, type}, static_cast<std::uint16_t>(slotId)});
        }
    }
}

// Stacks of one item merge into one entry: 20 in one slot and 5 in another give a total of 25 with
// two references.
void PlayerItemsIndex::Add(const State::Item& item, State::SlotReference reference) {
    PlayerItemIndex& entry = values[item.Id];
    // Only an entry without references takes a pooled list, so slots already recorded are not
    // overwritten.
    if (entry.References.empty() && !pool.empty()) {
        entry.References = std::move(pool.back());
        pool.pop_back();
    }
    entry.TotalAmount += item.Count;
    entry.References.push_back(reference);
}

void PlayerItemsIndex::Clear() {
    for (auto& [id, entry] : values) {
        // Emptied before it is pooled, because Add takes a list from the pool as it is.
        entry.References.clear();
        pool.push_back(std::move(entry.References));
    }
    values.Clear();
}

inline namespace PlayerItemIndexExtensions {

const PlayerItemIndex* TryFindItem(IPlayerItemIndex& index, Core::ItemId id) {
    return index.GetAllItems().Find(id);
}

std::uint32_t GetItemCount(IPlayerItemIndex& index, Core::ItemId id) {
    const PlayerItemIndex* entry = TryFindItem(index, id);
    return entry ? entry->TotalAmount : 0;
}

bool IsEnoughItems(IPlayerItemIndex& index, Core::ItemId id, std::uint32_t count) {
    return GetItemCount(index, id) >= count;
}

bool IsEnoughItems(IPlayerItemIndex& index, const Configuration::ItemPrice& requiredItem) {
    return IsEnoughItems(index, requiredItem.Id, requiredItem.Count);
}

bool IsEnoughItems(IPlayerItemIndex& index, std::span<const Configuration::ItemPrice> requiredItems,
                   std::uint32_t times) {
    // A price of 3 with `times` at 4 asks for 12. No prices at all counts as enough.
    return std::ranges::all_of(requiredItems, [&](const Configuration::ItemPrice& price) {
        return IsEnoughItems(index, price.Id, price.Count * times);
    });
}

bool IsEnoughCurrency(IPlayerItemIndex& index, const Configuration::CurrencyItem& cost) {
    return index.GetCurrencyCount(cost.Id) >= cost.Count;
}

bool HoldsTheFee(IPlayerItemIndex& index, Core::ItemId id, std::uint32_t count) {
    // With 3 in the containers and 4 in the purse, a fee of 7 is covered.
    return GetItemCount(index, id) + index.GetCurrencyCount(id) >= count;
}

bool IsEnoughCurrency(const State::CurrencyState& state, const Configuration::CurrencyItem& price) {
    return state.Currency.GetOrDefault(price.Id) >= price.Count;
}

} // namespace PlayerItemIndexExtensions

} // namespace Orvane::Rules
