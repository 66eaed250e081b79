#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "state/locations/location_state.h"
#include "state/locations/locations_state.h"

namespace Orvane::Model {

// The record of the loaded location: a member of a store state, which this keeps alive, or the player's stored record
// of it, which is looked up at each use, since the backend's copy of the stored state, taken in place of the client's,
// makes its records anew.
class LocationRecord {
public:
    LocationRecord() = default;
    // `Ref<const LocationState>(&record, owner)`.
    LocationRecord(Ref<const State::LocationState> record) : record(std::move(record)) {}
    // The store's, or, while the store holds none, this one's.
    LocationRecord(Ref<IStore> store, Ref<const State::LocationsState> held, Core::LocationId locationId)
        : store(std::move(store)), held(std::move(held)), locationId(locationId) {}

    const State::LocationState& operator*() const {
        if (!store) {
            return *record;
        }
        const Ref<const State::LocationsState> current = store->Get<State::LocationsState>();
        return (current ? *current : *held).Locations.At(locationId);
    }
    const State::LocationState* operator->() const { return &**this; }
    explicit operator bool() const { return store || record; }

private:
    Ref<const State::LocationState> record;
    Ref<IStore> store;
    Ref<const State::LocationsState> held;
    Core::LocationId locationId;
};

// Defined in the static group once the memory of the loaded location has been chosen.
class LocationStateProvider final : public Data {
public:
    LocationRecord State;
    // The slot layout of each container whose items have been generated.
    OrderedMap<int, Core::ContainerSlotsConfigId> ContainerSlotsConfigIds;
};

} // namespace Orvane::Model
