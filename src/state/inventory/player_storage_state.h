#pragma once

#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "state/containers/container_state.h"

namespace Orvane::State {

// A labelled bundle of items that waits to be taken out.
struct PlayerStorageElement {
    std::string LabelKey;
    int LabelId = 0;
    std::string IconGuid;
    std::int64_t Id = 0;
    SlotList Items;

    ORVANE_FIELDS(LabelKey, LabelId, IconGuid, Id, Items)

    bool operator==(const PlayerStorageElement&) const = default;
    std::string ToString() const;
};

// An element disappears when an event empties its last occupied slot.
struct PlayerStorageState final : IStoredState {
    OrderedMap<std::int64_t, PlayerStorageElement> Elements;

    ORVANE_FIELDS(Elements)
};

// The element and the slot that an event names must exist.
using PlayerStorageEvent = StoredEventSource<PlayerStorageState>;

struct PlayerStorageElementAddedEvent : PlayerStorageEvent {
    PlayerStorageElement Element;

    ORVANE_FIELDS(Element)

    void ApplyTo(PlayerStorageState& state) const { state.Elements.Add(Element.Id, Element); }
};

struct PlayerStorageElementItemsChangedEvent : PlayerStorageEvent {
    std::int64_t ElementId = 0;
    SlotList NewItems;

    ORVANE_FIELDS(ElementId, NewItems)

    void ApplyTo(PlayerStorageState& state) const { state.Elements.At(ElementId).Items = NewItems; }
};

struct PlayerStorageItemChangedEvent : PlayerStorageEvent {
    std::int64_t ElementId = 0;
    int ItemIndex = 0;
    State::Item Item; // a count of 0 empties the slot

    ORVANE_FIELDS(ElementId, ItemIndex, Item)

    void ApplyTo(PlayerStorageState& state) const;
};

struct PlayerStorageItemCountChangedEvent : PlayerStorageEvent {
    std::int64_t ElementId = 0;
    int ItemIndex = 0;
    int Delta = 0;

    ORVANE_FIELDS(ElementId, ItemIndex, Delta)

    void ApplyTo(PlayerStorageState& state) const;
};

struct PlayerStorageItemDurabilityChangedEvent : PlayerStorageEvent {
    std::int64_t ElementId = 0;
    int ItemIndex = 0;
    float Delta = 0;

    ORVANE_FIELDS(ElementId, ItemIndex, Delta)

    void ApplyTo(PlayerStorageState& state) const;
};

namespace PlayerStorageStateUtils {

// Throws for the flag events: items in storage cannot be locked.
StoreEvent ToStorageEvent(const AnyContainerEvent& event, std::int64_t elementId);

} // namespace PlayerStorageStateUtils

} // namespace Orvane::State
