/*
 * Turns an armor set into new items, leaving out the pieces that only stand for an empty slot.
 */
#include "rules/items/armor_set_registry.h"

namespace Orvane::Rules::ArmorSetUtility {

std::vector<State::Item> GetItems(const ArmorSetRegistry& registry, Core::ArmorSetId id) {
    const ArmorSetEntry& set = registry.Get(id);
    const ArmorSetEntry& naked = registry.Get(NakedSetId);
    std::vector<State::Item> items;
    for (const auto piece :
         {&ArmorSetEntry::Helmet, &ArmorSetEntry::Boots, &ArmorSetEntry::Pants, &ArmorSetEntry::Body}) {
        // Each piece is compared with the naked set's piece for the same slot. Asking for the
        // naked set itself therefore gives an empty list, and a partial set gives fewer than four
        // items.
        if (const auto item = GetItem(Core::ItemId(set.*piece), 0, 0, Core::ItemId(naked.*piece))) {
            items.push_back(*item);
        }
    }
    return items;
}

std::optional<State::Item> GetItem(Core::ItemId itemId, std::uint16_t rank, std::uint16_t rarity,
                                   Core::ItemId defaultId, const State::Modifiers& modifiers) {
    if (itemId == defaultId || itemId.Value == 0) {
        return std::nullopt;
    }
    return State::Item{
        .Id = itemId, .Count = 1, .Rank = rank, .Rarity = rarity, .Durability = 1, .Modifiers = modifiers};
}

} // namespace Orvane::Rules::ArmorSetUtility
