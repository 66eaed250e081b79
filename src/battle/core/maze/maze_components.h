#pragma once

#include <limits>

#include "core/container/data.h"
#include "platform/ecs/component.h"
#include "rules/maze/maze_floor_state.h"

// A floor of the maze is a chain of stages, each a battle of its own. In each, three entities carry it: the floor, its
// timer and the stage. Times are seconds of server time.
namespace Orvane::Battle {

struct MazeFloor {
    int FloorIndex = 0;
    int StagesCount = 0;
    // The stage that this battle is.
    int StageIndex = 0;
};

// On the floor, for all its stages so far, and on the stage.
struct CompletedArenasCount {
    int Value = 0;
};

// On the floor, in local play: the state from which the next stage is set up. It follows the battle in every frame.
struct MazeFloorStateHolder {
    Ref<Rules::MazeFloorState> State;
};

struct MazeFloorStage {
    int Index = 0;
    int ArenasCount = 0;
};

struct MazeFloorStageCompleted {};

// The time spent on the floor is not stored: it is now - start - pauses + penalty.

// 0 until the timer has started.
struct MazeFloorStartTime {
    float Value = 0;
};

struct MazeFloorTimerStarted {};

// Of the pauses that have ended.
struct MazeFloorPauseDuration {
    float Value = 0;
};

// What the free resurrections have cost.
struct MazeFloorPenaltyDuration {
    float Value = 0;
};

struct MazeFloorTimerPause {
    float StartTime = 0;
    float EndTime = 0;

    static constexpr MazeFloorTimerPause Unpaused() {
        return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    }

    constexpr bool IsPaused() const { return StartTime > 0 && EndTime > 0; }

    bool operator==(const MazeFloorTimerPause&) const = default;
};

struct MazeFloorResurrectionsCount {
    int Value = 0;
};

// These three are entities of their own, and are destroyed by the system that heeds them.

struct MazeFloorTimerPauseRequest {
    float Duration = 0;
};

struct MazeFloorTimerUnpauseRequest {};

struct PlayerResurrectedEvent {
    bool IsPaid = false;
};

// Sent to the battle group, once, when the altar of a cleared floor is used.
struct CompleteMazeFloorRequest : Event {
    float CompletionTime = 0;
};

} // namespace Orvane::Battle
