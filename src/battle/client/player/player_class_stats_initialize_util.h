#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "core/store/store.h"
#include "rules/classes/class_config_registry.h"
#include "state/classes/player_class_stats_state.h"

namespace Orvane::Battle::PlayerClassStatsInitializeUtil {

// Grants a class the stat levels that it starts with, unless it has stats already.
inline void InitializeStartStatLevels(Core::ClassId classId, IStore& store, const State::PlayerClassStatsState& stats,
                                      const Rules::ClassConfigRegistry& classes) {
    if (stats.ClassToStats.Find(classId)) {
        return;
    }
    std::vector<State::PlayerClassStatLevelChangedEvent> grants;
    for (const auto& start : classes.Get(classId).StartStatLevels) {
        grants.push_back({.ClassId = classId, .StatId = start.StatId, .Delta = start.Level});
    }
    store.Dispatch(grants);
}

} // namespace Orvane::Battle::PlayerClassStatsInitializeUtil
