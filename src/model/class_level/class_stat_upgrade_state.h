#pragma once

#include <cstdint>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Model {

// The stat levels that the player has picked on the class level screen and not applied yet, with the points they
// cost. It names no class: the screens clear it whenever the class they show can change.
struct ClassStatUpgradeState final : IMutableState {
    std::int32_t StatPointsSpend = 0;
    OrderedMap<Core::StatId, std::int16_t> StatToLevel;
};

struct ClassStatLevelChangedEvent : EventSource<ClassStatUpgradeState> {
    Core::StatId StatId;
    std::int16_t LevelDelta = 0;

    void ApplyTo(ClassStatUpgradeState& state) const {
        std::int16_t& level = state.StatToLevel[StatId];
        level = static_cast<std::int16_t>(level + LevelDelta);
    }
};

struct ClassStatPointsSpendChangedEvent : EventSource<ClassStatUpgradeState> {
    std::int32_t StatPointsSpendDelta = 0;

    void ApplyTo(ClassStatUpgradeState& state) const { state.StatPointsSpend += StatPointsSpendDelta; }
};

struct ClassStatUpgradeResetEvent : EventSource<ClassStatUpgradeState> {
    void ApplyTo(ClassStatUpgradeState& state) const {
        state.StatToLevel.Clear();
        state.StatPointsSpend = 0;
    }
};

// Sent into the static group to turn picked stat levels of a class into stored ones; its handler reads the levels
// before it returns.
struct ApplyClassStatUpgradeRequest : Event {
    Core::ClassId ClassId;
    OrderedMap<Core::StatId, std::int16_t> StatToAddedLevel;
};

} // namespace Orvane::Model
