#pragma once

#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"
#include "state/containers/container_state.h"

namespace Orvane::State {

// What one location remembers for the player.
struct LocationState {
    OrderedMap<int, ContainerState> Containers;
    OrderedSet<int> OpenedContainers;
    OrderedSet<int> KilledUnits; // by instance id

    ORVANE_FIELDS(Containers, OpenedContainers, KilledUnits)
};

} // namespace Orvane::State
