#pragma once

#include "platform/base/types/type_of.h"
#include "state/items/item.h"

namespace Orvane::State {

// A change to the slots of one container. The state that owns the container wraps it in a stored event of its own.
// An event that fails leaves the slots as they were.
struct IContainerEvent {};
using AnyContainerEvent = AnyOf<IContainerEvent>;
using ContainerEvents = std::vector<AnyContainerEvent>;

struct ContainerState {
    SlotList Items;

    ORVANE_FIELDS(Items)

    // No event changes nothing.
    void Apply(const AnyContainerEvent& event);
    bool operator==(const ContainerState&) const = default;
};

struct ContainerCreatedEvent : IContainerEvent {
    SlotList Items;

    ORVANE_FIELDS(Items)

    void ApplyTo(SlotList& slots) const;
};

// The slot now holds this item, wherever it came from. The list grows to reach the slot.
struct ItemMovedEvent : IContainerEvent {
    std::uint16_t SlotId = 0;
    State::Item Item;

    ORVANE_FIELDS(SlotId, Item)

    void ApplyTo(SlotList& slots) const;
};

// This event and those below need an item in the slot.
struct ItemCountChangedEvent : IContainerEvent {
    std::uint16_t SlotId = 0;
    int Delta = 0;

    ORVANE_FIELDS(SlotId, Delta)

    void ApplyTo(SlotList& slots) const;
};

struct ItemDurabilityChangedEvent : IContainerEvent {
    std::uint16_t SlotId = 0;
    float Delta = 0;

    ORVANE_FIELDS(SlotId, Delta)

    void ApplyTo(SlotList& slots) const;
};

struct ItemFlagAddedEvent : IContainerEvent {
    std::uint16_t SlotId = 0;
    ItemFlags Flag{};

    ORVANE_FIELDS(SlotId, Flag)

    void ApplyTo(SlotList& slots) const;
};

struct ItemFlagRemovedEvent : IContainerEvent {
    std::uint16_t SlotId = 0;
    ItemFlags Flag{};

    ORVANE_FIELDS(SlotId, Flag)

    void ApplyTo(SlotList& slots) const;
};

} // namespace Orvane::State
