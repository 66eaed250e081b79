/*
 * Supplies the events that create a player's inventory, with the pockets and the preset as two
 * separate containers.
 */
#pragma once

#include "state/containers/container_extensions.h"
#include "state/inventory/player_inventory_state.h"
#include "state/meta_store/load_handler.h"

namespace Orvane::State {

struct PlayerInventoryLoadHandler final : MetaStateLoadHandler<PlayerInventoryState> {
    // The list gets its slots up front through Fill, so the containers start with slots that hold
    // nothing.
    static SlotList CreateEmptySlots(int capacity) {
        SlotList slots;
        Fill(slots, capacity);
        return slots;
    }

    StoreEvents GetCreateEvents() const override {
        const ContainerCreatedEvent pockets{.Items = CreateEmptySlots(PlayerInventoryConfig::TotalSlotsCount)};
        const ContainerCreatedEvent preset{.Items = CreateEmptySlots(PlayerInventoryConfig::PresetSlotsCount)};
        // Each container goes out wrapped in the event for its own part of the inventory.
        return {PlayerPocketsStateChangedEvent{.ContainerEvent = pockets},
                PlayerPresetStateChangedEvent{.ContainerEvent = preset}};
    }
};

} // namespace Orvane::State
