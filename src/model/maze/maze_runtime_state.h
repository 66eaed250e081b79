#pragma once

#include <cstdint>
#include <optional>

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

// The floor that the tower last showed as the current one. The map's screens are made anew each time the map loads, and
// a floor is won in a location away from them: so that the tower still opens the floor just reached and hands over the
// rewards of the one below, it starts from where it was last seen.
struct MazeTowerShownState final : IMutableState {
    std::optional<std::uint16_t> CurrentFloorIndex;
};

struct MazeTowerShownEvent : EventSource<MazeTowerShownState> {
    std::uint16_t CurrentFloorIndex = 0;

    void ApplyTo(MazeTowerShownState& state) const { state.CurrentFloorIndex = CurrentFloorIndex; }
};

} // namespace Orvane::Model
