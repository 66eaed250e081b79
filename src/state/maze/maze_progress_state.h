/*
 * Tracks how far the player has got in the maze and the best time on each floor. Opening floors
 * and rolling back both move the current floor by a delta, while the highest floor ever opened
 * never falls.
 */
#pragma once

#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

struct MazeProgressState final : IStoredState {
    int OpenedFloorIndex = 0;             // the highest floor that may be played
    bool IsRollbackProgress = false;      // from a season's roll-back until the next floor is opened
    int MaxFloorIndex = 0;                // the highest ever opened
    OrderedMap<int, float> FloorToRecord; // best times, in seconds

    ORVANE_FIELDS(OpenedFloorIndex, IsRollbackProgress, MaxFloorIndex, FloorToRecord)
};

struct MazeFloorOpenedEvent : StoredEventSource<MazeProgressState> {
    int Delta = 0;

    ORVANE_FIELDS(Delta)

    void ApplyTo(MazeProgressState& state) const {
        state.IsRollbackProgress = false;
        state.OpenedFloorIndex += Delta;
        // Taken after the move, so a new height counts at once. After a roll-back to 7 from 12,
        // opening one floor gives 8 and the maximum stays 12.
        state.MaxFloorIndex = std::max(state.OpenedFloorIndex, state.MaxFloorIndex);
    }
};

// The new time replaces the old one without a comparison, so the sender decides whether it is a
// record.
struct MazeFloorRecordChangedEvent : StoredEventSource<MazeProgressState> {
    int FloorIndex = 0;
    float Record = 0;

    ORVANE_FIELDS(FloorIndex, Record)

    void ApplyTo(MazeProgressState& state) const { state.FloorToRecord[FloorIndex] = Record; }
};

struct MazeFloorRollbackEvent : StoredEventSource<MazeProgressState> {
    int Delta = 0; // negative

    ORVANE_FIELDS(Delta)

    void ApplyTo(MazeProgressState& state) const {
        // The maximum must be taken before the delta lowers the floor: from 12 with a delta of -5,
        // the floor becomes 7 and the maximum remains 12.
        state.MaxFloorIndex = std::max(state.OpenedFloorIndex, state.MaxFloorIndex);
        state.OpenedFloorIndex += Delta;
        // The times of all floors go, including those below the new floor.
        state.FloorToRecord.Clear();
        state.IsRollbackProgress = true;
    }
};

} // namespace Orvane::State
