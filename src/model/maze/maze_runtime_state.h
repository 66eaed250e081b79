#pragma once

#include <cstdint>

#include "core/store/event_source.h"

namespace Orvane::Model {

// How far up the entrance screen shows the floors.
struct MazeRuntimeState final : IMutableState {
    std::uint16_t MaxServerOpenedFloorIndex = 0; // one past the floor of the leaderboard's leader
    std::uint16_t MaxPlayerOpenedFloorIndex = 0;
};

struct UpdateMaxPlayerOpenedFloorEvent : EventSource<MazeRuntimeState> {
    std::uint16_t MaxPlayerOpenedFloorIndex = 0;

    void ApplyTo(MazeRuntimeState& state) const { state.MaxPlayerOpenedFloorIndex = MaxPlayerOpenedFloorIndex; }
};

struct UpdateMaxServerOpenedFloorEvent : EventSource<MazeRuntimeState> {
    std::uint16_t MaxServerOpenedFloorIndex = 0;

    void ApplyTo(MazeRuntimeState& state) const { state.MaxServerOpenedFloorIndex = MaxServerOpenedFloorIndex; }
};

} // namespace Orvane::Model
