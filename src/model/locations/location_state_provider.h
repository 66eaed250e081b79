#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "state/locations/location_state.h"

namespace Orvane::Model {

// Defined in the static group once the memory of the loaded location has been chosen.
class LocationStateProvider final : public Data {
public:
    // The record inside a store state, which this keeps alive: `Ref<const LocationState>(&record, owner)`.
    Ref<const Orvane::State::LocationState> State;
    // The slot layout of each container whose items have been generated.
    OrderedMap<int, Core::ContainerSlotsConfigId> ContainerSlotsConfigIds;
};

} // namespace Orvane::Model
