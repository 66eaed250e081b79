#pragma once

#include "core/container/data.h"
#include "state/items/item.h"

namespace Orvane::Model {

// What a death has broken, as it was before.
struct BrokenItemsEvent : Event {
    State::ItemList Items;
};

// Sent by the repair screen once a repair has gone through.
struct ItemRepaired : SingletonEvent<ItemRepaired> {
    static ItemRepaired WithValue(State::Item item, Core::NpcShopId npcShopId, int energySpent) {
        ItemRepaired repaired;
        repaired.NpcShopId = npcShopId;
        repaired.Item = item;
        repaired.EnergySpent = energySpent;
        return repaired;
    }

    Core::NpcShopId NpcShopId;
    State::Item Item;
    int EnergySpent = 0;
};

} // namespace Orvane::Model
