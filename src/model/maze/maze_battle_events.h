#pragma once

#include "core/container/data.h"

namespace Orvane::Model {

// The player is being brought back to life in the maze.
struct InitMazeResurrection : Event {
    bool IsPaid = false;
};

// A floor has ended, one way or the other.
struct MazeFloorComplete : Event {
    float Duration = 0; // seconds
    bool IsSuccess = false;
    bool IsNewRecord = false;
    bool IsNextFloorOpened = false;
};

} // namespace Orvane::Model
