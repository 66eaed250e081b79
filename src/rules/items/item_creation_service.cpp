/*
 * Finishes raw items by passing each through the whole chain of enchanters, lowest Order() first.
 * If at least one enchanter asks for a split, the stack becomes single pieces that are enchanted
 * one by one, so their random rolls can differ.
 */
#include "rules/items/item_creation_service.h"

#include "platform/base/collections/sort.h"

namespace Orvane::Rules {

ItemCreationService::ItemCreationService(std::vector<Ref<IItemEnchanter>> enchanters)
    : enchanters(std::move(enchanters)) {
    // The parameter of the same name has already been moved from, so this-> is needed to sort the
    // member.
    StableSortBy(this->enchanters, [](const Ref<IItemEnchanter>& enchanter) { return enchanter->Order(); });
}

State::ItemList ItemCreationService::CreateItems(const State::ItemList& items) {
    State::ItemList finished;
    for (const State::Item& item : items) {
        if (std::ranges::none_of(enchanters, [&](const auto& enchanter) { return enchanter->IsSplitRequired(item); })) {
            finished.push_back(Enchanted(item));
            continue;
        }
        // A stack of 3 gives three items of count 1, and a count of 0 gives none.
        for (std::uint32_t piece = 0; piece < item.Count; ++piece) {
            finished.push_back(Enchanted(Copy(item, 1)));
        }
    }
    return finished;
}

State::Item ItemCreationService::Enchanted(State::Item item) const {
    for (const Ref<IItemEnchanter>& enchanter : enchanters) {
        enchanter->Enchant(item);
    }
    return item;
}

} // namespace Orvane::Rules
