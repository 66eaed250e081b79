#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

// The highest reward level that the player has collected in each location.
struct LocationsMaxRewardLevelState final : IStoredState {
    OrderedMap<Core::LocationId, int> MaxLocationRewards;

    ORVANE_FIELDS(MaxLocationRewards)
};

// A lower level never lowers the record; the first collection makes one, also at level 0.
struct LocationRewardCollectedEvent : StoredEventSource<LocationsMaxRewardLevelState> {
    Core::LocationId LocationId;
    int RewardLevel = 0;

    ORVANE_FIELDS(LocationId, RewardLevel)

    void ApplyTo(LocationsMaxRewardLevelState& state) const {
        int& level = state.MaxLocationRewards[LocationId];
        level = level > RewardLevel ? level : RewardLevel;
    }
};

// How often the location-task notification was shown in chest locations and in key locations.
struct LocationTaskNotificationState final : IStoredState {
    int ChestTaskNotificationShow = 0;
    int KeyTaskNotificationShow = 0;

    ORVANE_FIELDS(ChestTaskNotificationShow, KeyTaskNotificationShow)
};

struct ChestTaskNotificationShowCountChangedEvent : StoredEventSource<LocationTaskNotificationState> {
    int Delta = 0;

    ORVANE_FIELDS(Delta)

    void ApplyTo(LocationTaskNotificationState& state) const { state.ChestTaskNotificationShow += Delta; }
};

struct KeyTaskNotificationShowCountChangedEvent : StoredEventSource<LocationTaskNotificationState> {
    int Delta = 0;

    ORVANE_FIELDS(Delta)

    void ApplyTo(LocationTaskNotificationState& state) const { state.KeyTaskNotificationShow += Delta; }
};

} // namespace Orvane::State
