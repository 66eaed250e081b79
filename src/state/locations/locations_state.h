/*
 * Keeps a record per location of its containers, the ones standing open and the units killed
 * there, and defines the events that change it. Each event finds its record through Take, so none
 * of them needs the location to be known beforehand. The three collections are independent:
 * opening or closing a container does not touch its contents.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "state/locations/location_state.h"

namespace Orvane::State {

// What the player's locations remember between visits.
struct LocationsState final : IStoredState {
    OrderedMap<Core::LocationId, LocationState> Locations;

    ORVANE_FIELDS(Locations)

    // The record of a location, made empty on its first use.
    LocationState& Take(Core::LocationId locationId) { return Locations[locationId]; }
};

// The container, like the location, is looked up with operator[], so the first event for an id
// works on a fresh container state.
struct LocationContainerStateChangedEvent : StoredEventSource<LocationsState> {
    Core::LocationId LocationId;
    int ContainerId = 0;
    AnyContainerEvent ContainerEvent;

    ORVANE_FIELDS(LocationId, ContainerId, ContainerEvent)

    void ApplyTo(LocationsState& state) const { state.Take(LocationId).Containers[ContainerId].Apply(ContainerEvent); }
};

// The ids form a set, so opening a container that is already open leaves one entry.
struct LocationContainerOpenedEvent : StoredEventSource<LocationsState> {
    Core::LocationId LocationId;
    int ContainerId = 0;

    ORVANE_FIELDS(LocationId, ContainerId)

    void ApplyTo(LocationsState& state) const { state.Take(LocationId).OpenedContainers.Add(ContainerId); }
};

// Takes the id out of the open set alone; what the container holds is kept for the next opening.
struct LocationContainerClosedEvent : StoredEventSource<LocationsState> {
    Core::LocationId LocationId;
    int ContainerId = 0;

    ORVANE_FIELDS(LocationId, ContainerId)

    void ApplyTo(LocationsState& state) const { state.Take(LocationId).OpenedContainers.Remove(ContainerId); }
};

// The id names one unit rather than a kind of unit, so others of the same kind are unaffected.
struct LocationUnitDiedEvent : StoredEventSource<LocationsState> {
    Core::LocationId LocationId;
    int InstanceId = 0;

    ORVANE_FIELDS(LocationId, InstanceId)

    void ApplyTo(LocationsState& state) const { state.Take(LocationId).KilledUnits.Add(InstanceId); }
};

// Forgets the containers, the openings and the dead of a location, as for a first visit.
struct LocationResetEvent : StoredEventSource<LocationsState> {
    Core::LocationId LocationId;

    ORVANE_FIELDS(LocationId)

    void ApplyTo(LocationsState& state) const {
        // The record stays in the map, emptied; a location without one gets an empty record.
        LocationState& location = state.Take(LocationId);
        // Each collection is cleared by itself, so one added to LocationState is forgotten on a
        // reset only if it is cleared here too.
        location.Containers.Clear();
        location.OpenedContainers.Clear();
        location.KilledUnits.Clear();
    }
};

} // namespace Orvane::State
