#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "state/items/item.h"

namespace Orvane::Model {

// Items given to a class for its rank, by the rank screen or as tokens, sent before they leave the containers.
struct ClassItemsDonatedEvent : SingletonEvent<ClassItemsDonatedEvent> {
    Core::ClassId ClassId;
    State::ItemList SpentItems;

    static ClassItemsDonatedEvent WithValues(Core::ClassId classId, State::ItemList spentItems) {
        ClassItemsDonatedEvent event = Instance();
        event.ClassId = classId;
        event.SpentItems = std::move(spentItems);
        return event;
    }
};

// Sent once for each class that rose in rank, after the rise is stored.
struct PlayerClassRankUpdatedEvent : SingletonEvent<PlayerClassRankUpdatedEvent> {
    Core::ClassId ClassId;
    int NewLevel = 0; // the new rank

    static PlayerClassRankUpdatedEvent WithValues(Core::ClassId classId, int newLevel) {
        PlayerClassRankUpdatedEvent event = Instance();
        event.ClassId = classId;
        event.NewLevel = newLevel;
        return event;
    }
};

} // namespace Orvane::Model
