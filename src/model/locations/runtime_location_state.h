#pragma once

#include "core/store/event_source.h"
#include "state/locations/location_state.h"

namespace Orvane::Model {

// What the current location remembers when it is not a solo location, and how many players share it. It lives only in
// the client, and its record starts empty in every such location.
struct RuntimeLocationState final : IMutableState {
    State::LocationState Location;
    int PlayerCount = 0;
};

struct RuntimeLocationContainerStateChangedEvent : EventSource<RuntimeLocationState> {
    int ContainerId = 0;
    State::AnyContainerEvent ContainerEvent;

    void ApplyTo(RuntimeLocationState& state) const { state.Location.Containers[ContainerId].Apply(ContainerEvent); }
};

struct RuntimeLocationContainerOpenedEvent : EventSource<RuntimeLocationState> {
    int ContainerId = 0;

    void ApplyTo(RuntimeLocationState& state) const { state.Location.OpenedContainers.Add(ContainerId); }
};

struct RuntimeLocationContainerClosedEvent : EventSource<RuntimeLocationState> {
    int ContainerId = 0;

    void ApplyTo(RuntimeLocationState& state) const { state.Location.OpenedContainers.Remove(ContainerId); }
};

struct RuntimeLocationUnitDiedEvent : EventSource<RuntimeLocationState> {
    int InstanceId = 0;

    void ApplyTo(RuntimeLocationState& state) const { state.Location.KilledUnits.Add(InstanceId); }
};

// Empties the record for the next location; the player count stays.
struct RuntimeLocationContainersResetEvent : EventSource<RuntimeLocationState> {
    void ApplyTo(RuntimeLocationState& state) const {
        state.Location.Containers.Clear();
        state.Location.OpenedContainers.Clear();
        state.Location.KilledUnits.Clear();
    }
};

// Sent by the minimap's player counter.
struct RuntimeLocationPlayerCountChangedEvent : EventSource<RuntimeLocationState> {
    int Value = 0;

    void ApplyTo(RuntimeLocationState& state) const { state.PlayerCount = Value; }
};

} // namespace Orvane::Model
