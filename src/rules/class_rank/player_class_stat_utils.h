#pragma once

#include "rules/classes/class_config_registry.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"

namespace Orvane::Rules::PlayerClassStatUtils {

// Negative when more was spent than the level of the class now grants.
int GetAvailableStatPoints(const State::PlayerClassStatsState& statsState, Core::ClassId classId,
                           const State::PlayerClassState& classState, const ClassConfigRegistry& classes,
                           const StatLevelUpRegistry& levelUps, const StatRegistry& stats);
// Whether the points pay for raising a stat of the highest, or else of the lowest level.
bool IsStatsUpgradable(const State::PlayerClassStatsState& statsState, Core::ClassId classId,
                       const State::PlayerClassState& classState, const ClassConfigRegistry& classes,
                       const StatLevelUpRegistry& levelUps, const StatRegistry& stats, bool useMaxLevelCost);
// Until the class's stats are reset for the first time.
bool ShouldShowRecommendedStats(const State::PlayerClassStatsState& statsState, Core::ClassId classId);
// Over the stored levels and 1, the level of a stat that was never raised.
int GetStatMinLevel(Core::ClassId classId, const State::PlayerClassStatsState& statsState);
int GetStatMaxLevel(Core::ClassId classId, const State::PlayerClassStatsState& statsState);

} // namespace Orvane::Rules::PlayerClassStatUtils
