#pragma once

#include "rules/maze/maze_registry.h"

namespace Orvane::Rules {

inline namespace MazeRegistryExtensions {

inline const MazeTimerParameters& GetMazeTimeParameters(const MazeEntry& maze, int floorIndex) {
    return maze.TimerParameters.GetByRank(static_cast<std::uint16_t>(floorIndex));
}

} // namespace MazeRegistryExtensions

namespace MazeResurrectionUtils {

// The seconds that a free resurrection adds to the floor's time, after so many earlier ones.
inline float GetTimerResurrectionCost(const MazeTimerParameters& parameters, int resurrectionsCount) {
    return static_cast<float>(parameters.InitialResurrectionCostSeconds +
                              resurrectionsCount * parameters.AdditionalResurrectionCostSeconds);
}

} // namespace MazeResurrectionUtils

} // namespace Orvane::Rules
