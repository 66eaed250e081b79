#pragma once

#include "core/store/event_source.h"
#include "state/containers/container_reference.h"

namespace Orvane::Model {

// The two containers that a container screen shows side by side.
struct ActiveUIContainerState final : IMutableState {
    State::ContainerReference LeftContainer = State::ContainerReference::Pockets;
    State::ContainerReference RightContainer;
};

struct ActiveUIContainerChangedEvent : EventSource<ActiveUIContainerState> {
    State::ContainerReference Value;

    void ApplyTo(ActiveUIContainerState& state) const { state.RightContainer = Value; }
};

} // namespace Orvane::Model
