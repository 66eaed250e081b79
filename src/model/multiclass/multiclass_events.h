#pragma once

#include "configuration/core/currency_item.h"
#include "core/container/data.h"
#include "core/ids/ids.h"

// What the multiclass screens tell the rest of the client: a multiclass made, the quest before the next one skipped
// for currency, a multiclass's skills changed.

namespace Orvane::Model {

struct MulticlassCreatedEvent : SingletonEvent<MulticlassCreatedEvent> {
    Core::ClassId ClassId;

    static MulticlassCreatedEvent WithValue(Core::ClassId classId) {
        MulticlassCreatedEvent event = Instance();
        event.ClassId = classId;
        return event;
    }
};

struct MulticlassUnlockSlotEvent : SingletonEvent<MulticlassUnlockSlotEvent> {
    Configuration::CurrencyItem Cost; // what the skip cost

    static MulticlassUnlockSlotEvent WithValue(Configuration::CurrencyItem cost) {
        MulticlassUnlockSlotEvent event = Instance();
        event.Cost = cost;
        return event;
    }
};

struct MulticlassSelectedSkillChangedEvent : SingletonEvent<MulticlassSelectedSkillChangedEvent> {
    Core::ClassId ClassId;

    static MulticlassSelectedSkillChangedEvent WithValue(Core::ClassId classId) {
        MulticlassSelectedSkillChangedEvent event = Instance();
        event.ClassId = classId;
        return event;
    }
};

} // namespace Orvane::Model
