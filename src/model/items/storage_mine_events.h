#pragma once

#include <vector>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "state/items/item.h"

namespace Orvane::Model {

// A storage mine of the location was opened; sent into the static group with what it gave.
struct StorageMineOpenedEvent : Event {
    static StorageMineOpenedEvent WithValues(State::ItemList items, std::vector<Core::AltarId> usedAltars) {
        StorageMineOpenedEvent opened;
        opened.Items = std::move(items);
        opened.UsedAltars = std::move(usedAltars);
        return opened;
    }

    State::ItemList Items;
    std::vector<Core::AltarId> UsedAltars;
};

} // namespace Orvane::Model
