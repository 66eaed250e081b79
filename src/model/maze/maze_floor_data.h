#pragma once

#include <vector>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "model/quests/quest_targeting_blocker.h"
#include "platform/base/collections/list.h"

namespace Orvane::Model {

// The locations of the floor that is being played; defined in the static group for that long.
struct MazeFloorData final : Data, IQuestTargetingBlocker {
    MazeFloorData(std::uint16_t floorIndex, std::vector<Core::LocationId> stages)
        : FloorIndex(floorIndex), Stages(std::move(stages)) {}

    const std::uint16_t FloorIndex;
    const std::vector<Core::LocationId> Stages;
};

inline namespace MazeFloorStagesStateExtensions {

// -1 for a location that is not a stage.
inline int GetStageIndex(const MazeFloorData& data, Core::LocationId locationId) {
    return IndexOf(data.Stages, locationId);
}

inline bool IsFirstStage(const MazeFloorData& data, Core::LocationId locationId) {
    return GetStageIndex(data, locationId) == 0;
}

inline bool IsLastStage(const MazeFloorData& data, int stageIndex) {
    return CountOf(data.Stages) == stageIndex + 1;
}

inline bool IsLastStage(const MazeFloorData& data, Core::LocationId locationId) {
    return IsLastStage(data, GetStageIndex(data, locationId));
}

// The empty id after the last stage, and for a location that is not a stage.
inline Core::LocationId GetNextStageLocationId(const MazeFloorData& data, Core::LocationId currentLocationId) {
    const int index = GetStageIndex(data, currentLocationId);
    return index < 0 || IsLastStage(data, index) ? Core::LocationId() : At(data.Stages, index + 1);
}

} // namespace MazeFloorStagesStateExtensions

} // namespace Orvane::Model
