#pragma once

#include "core/container/data.h"
#include "state/containers/container_reference.h"

namespace Orvane::Model {

// The player donates the class tokens of a slot to the current class from their tooltip.
struct ClassTokenUsedEvent : SingletonEvent<ClassTokenUsedEvent> {
    State::SlotReference SlotReference;

    static ClassTokenUsedEvent WithValues(const State::SlotReference& slot) {
        ClassTokenUsedEvent event = Instance();
        event.SlotReference = slot;
        return event;
    }
};

} // namespace Orvane::Model
