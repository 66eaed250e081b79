#pragma once

#include "battle/core/match/activity_points.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Battle {

// The activity points of the units in the battle. The shell clears it between locations.
struct ActivityPointsState final : IMutableState {
    OrderedMap<BattleObjectId, ActivityPointsProgress> UnitToPoints;
};

struct ActivityPointsChangedEvent : EventSource<ActivityPointsState> {
    BattleObjectId ObjectId;
    ActivityPointsProgress Points;

    void ApplyTo(ActivityPointsState& state) const { state.UnitToPoints[ObjectId] = Points; }
};

struct ActivityPointsClearedEvent : EventSource<ActivityPointsState> {
    void ApplyTo(ActivityPointsState& state) const { state.UnitToPoints.Clear(); }
};

} // namespace Orvane::Battle
