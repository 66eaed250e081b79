#pragma once

#include <vector>

#include "configuration/registry/config_registry.h"
#include "configuration/values/interval_value.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/stats/stat_levels.h"

namespace Orvane::Rules {

// A level costs DefaultDelta, and IncreaseDelta more for every IncreaseFrequency levels begun.
struct StatIncreaseParameters {
    int IncreaseFrequency = 0;
    int IncreaseDelta = 0;
    int DefaultDelta = 0;

    ORVANE_FIELDS(IncreaseFrequency, IncreaseDelta, DefaultDelta)
};

struct StatLevelUpEntry {
    Configuration::IntervalValue<StatIncreaseParameters> CostIncreaseParameters; // by the current stat level
    std::vector<int> StatPointsFromClassLevel;
    std::uint16_t SingleStatPointResetCost = 0; // in the class's reset item

    ORVANE_FIELDS(CostIncreaseParameters, StatPointsFromClassLevel, SingleStatPointResetCost)
};

struct StatLevelUpRegistry final : Configuration::ConfigRegistry<Core::ConfigId, StatLevelUpEntry> {};

inline namespace StatLevelUpRegistryExtension {

// The points that the next level of a stat costs. Without a positive frequency the cost does not grow.
int GetStatLevelUpCost(const StatLevelUpEntry& entry, int currentLevel);

// The points that the next class level grants; 0 beyond the table.
int GetClassLevelUpStatPointsDelta(const StatLevelUpEntry& entry, int currentLevel);

// All points granted up to a class level, which the table must hold.
int GetTotalStatPointsOnLevel(const StatLevelUpEntry& entry, int currentLevel);

int GetSpentStatPoints(const StatLevelUpEntry& entry, const ClassStatLevel& stat);

// Over a list of stat levels, such as the Values() of a map of them.
int GetTotalSpentStatPoints(const StatLevelUpEntry& entry, const auto& stats) {
    int spent = 0;
    for (const ClassStatLevel& stat : stats) {
        spent += GetSpentStatPoints(entry, stat);
    }
    return spent;
}

} // namespace StatLevelUpRegistryExtension

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::StatLevelUpRegistry::Entry)
