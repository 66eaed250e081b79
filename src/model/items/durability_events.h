#pragma once

#include "core/container/data.h"
#include "state/items/item.h"

namespace Orvane::Model {

// What a death has broken, as it was before.
struct BrokenItemsEvent : Event {
    State::ItemList Items;
};

struct ItemRepaired : SingletonEvent<ItemRepaired> {
    Core::NpcShopId NpcShopId;
    State::Item Item;
    int EnergySpent = 0;
};

} // namespace Orvane::Model
