/*
 * Keeps the stat levels of each class, changed by two events: one adds a delta to a single level,
 * the other clears all levels of a class and notes the reset. Either creates the class's entry
 * when it is missing.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/list.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

struct ClassStatsState {
    OrderedMap<Core::StatId, std::int16_t> StatToLevel;

    ORVANE_FIELDS(StatToLevel)

    bool operator==(const ClassStatsState&) const = default;
};

// The stat levels bought with stat points.
struct PlayerClassStatsState final : IStoredState {
    OrderedMap<Core::ClassId, ClassStatsState> ClassToStats;
    std::vector<Core::ClassId> ClassesWithResetStats; // in order of first reset

    ORVANE_FIELDS(ClassToStats, ClassesWithResetStats)
};

struct PlayerClassStatLevelChangedEvent : StoredEventSource<PlayerClassStatsState> {
    Core::ClassId ClassId;
    Core::StatId StatId;
    std::int16_t Delta = 0;

    ORVANE_FIELDS(ClassId, StatId, Delta)

    void ApplyTo(PlayerClassStatsState& state) const {
        // Both lookups create what is missing, so a stat without an entry starts at 0 and a delta
        // of 2 gives 2.
        std::int16_t& level = state.ClassToStats[ClassId].StatToLevel[StatId];
        level = static_cast<std::int16_t>(level + Delta);
    }
};

struct PlayerClassStatsLevelResetEvent : StoredEventSource<PlayerClassStatsState> {
    Core::ClassId ClassId;

    ORVANE_FIELDS(ClassId)

    void ApplyTo(PlayerClassStatsState& state) const {
        state.ClassToStats[ClassId].StatToLevel.Clear();
        // A class is listed once, however often it is reset, and stays listed when its stats are
        // raised again.
        if (!Contains(state.ClassesWithResetStats, ClassId)) {
            state.ClassesWithResetStats.push_back(ClassId);
        }
    }
};

} // namespace Orvane::State
