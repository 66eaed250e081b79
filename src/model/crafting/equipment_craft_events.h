#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "state/items/item.h"

namespace Orvane::Model {

// A craft at a crafting station is done: the item went into the station's container.
struct EquipmentItemCraftedEvent : Event {
    int ContainerId = 0;
    State::Item Item;
    Core::RecipeId RecipeId;
};

} // namespace Orvane::Model
