/*
 * Stores, for each shop, the moment its repair energy is full, and the event that moves that
 * moment.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/time/date_time.h"

namespace Orvane::State {

struct NpcRepairState {
    // No current amount is kept beside it, so a reader has to work that out from the time left.
    DateTime FullChargeTime;

    ORVANE_FIELDS(FullChargeTime)

    bool operator==(const NpcRepairState&) const = default;
};

// When the repair energy of each shop is full again.
struct NpcRepairsState final : IStoredState {
    OrderedMap<Core::NpcShopId, NpcRepairState> RepairStates;

    ORVANE_FIELDS(RepairStates)
};

// The first event for a shop creates its entry; a later one overwrites the time, even with an
// earlier one.
struct RepairEnergyTimeChangedEvent : StoredEventSource<NpcRepairsState> {
    Core::NpcShopId Id;
    DateTime FullChargeTime;

    ORVANE_FIELDS(Id, FullChargeTime)

    void ApplyTo(NpcRepairsState& state) const { state.RepairStates[Id].FullChargeTime = FullChargeTime; }
};

} // namespace Orvane::State
