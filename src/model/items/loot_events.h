#pragma once

#include "core/container/data.h"

namespace Orvane::Model {

// Sent into a loot container's group once its items were rolled, or once the final chest was defined.
struct LootItemsGeneratedEvent : Event {
    static LootItemsGeneratedEvent WithValue(bool hasLoot) {
        LootItemsGeneratedEvent generated;
        generated.HasLoot = hasLoot;
        return generated;
    }

    bool HasLoot = false;
};

} // namespace Orvane::Model
