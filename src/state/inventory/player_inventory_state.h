#pragma once

#include "core/store/event_source.h"
#include "state/containers/container_state.h"
#include "state/inventory/preset_slot.h"

namespace Orvane::State {

// What the player carries and wears.
struct PlayerInventoryState final : IStoredState {
    ContainerState Pockets; // with the backpack
    ContainerState Preset;  // by PresetSlot

    ORVANE_FIELDS(Pockets, Preset)
};

struct PlayerPocketsStateChangedEvent : StoredEventSource<PlayerInventoryState> {
    AnyContainerEvent ContainerEvent;

    ORVANE_FIELDS(ContainerEvent)

    void ApplyTo(PlayerInventoryState& state) const { state.Pockets.Apply(ContainerEvent); }
};

struct PlayerPresetStateChangedEvent : StoredEventSource<PlayerInventoryState> {
    AnyContainerEvent ContainerEvent;

    ORVANE_FIELDS(ContainerEvent)

    void ApplyTo(PlayerInventoryState& state) const { state.Preset.Apply(ContainerEvent); }
};

inline namespace PlayerInventoryExtension {

// Nothing when the preset has no such slot.
Slot GetPresetSlot(const PlayerInventoryState& state, PresetSlot slot);

// For these two the slots must exist, and an item with id 0 counts.
bool HasPresetItem(const PlayerInventoryState& state, PresetSlot slot);
bool HasAnyPresetItems(const PlayerInventoryState& state, PresetSlot lastSlot);

bool HasAnyItemsInBackpackSlots(const SlotList& pockets);

} // namespace PlayerInventoryExtension

} // namespace Orvane::State
