#pragma once

#include "rules/items/item_enchanter.h"

namespace Orvane::Rules {

// Turns raw items, as generators and rewards describe them, into the items that a player gets.
class IItemCreationService : public virtual Object {
public:
    virtual State::ItemList CreateItems(const State::ItemList& items) = 0;
    State::ItemList CreateItems(const State::Item& item) { return CreateItems(State::ItemList{item}); }
};

class ItemCreationService final : public IItemCreationService {
public:
    explicit ItemCreationService(std::vector<Ref<IItemEnchanter>> enchanters);

    using IItemCreationService::CreateItems;
    State::ItemList CreateItems(const State::ItemList& items) override;

private:
    State::Item Enchanted(State::Item item) const;

    std::vector<Ref<IItemEnchanter>> enchanters; // by their order
};

} // namespace Orvane::Rules
