#pragma once

#include "core/container/data.h"
#include "state/items/item.h"

namespace Orvane::Model {

// Items or currency have reached the player, which quests may count.
struct ItemsCollectedEvent : Event {
    State::ItemList Items;
};

} // namespace Orvane::Model
