/*
 * Works out how many stat points a class has left and whether they pay for another raise. The
 * balance is derived on each call, as the total that the class level grants minus what the stat
 * levels have cost, so there is no counter to keep in step.
 */
#include "rules/class_rank/player_class_stat_utils.h"

#include "platform/base/collections/list.h"
#include "rules/classes/class_utils.h"
#include "rules/goods_packs/operations/paid_operations.h"

namespace Orvane::Rules::PlayerClassStatUtils {
namespace {

using State::PlayerClassStatsState;

auto LevelsWithDefault(Core::ClassId classId, const PlayerClassStatsState& statsState) {
    auto levels = statsState.ClassToStats.GetOrDefault(classId).StatToLevel.Values();
    // Keeps the list from being empty for a class without stored stats, since the minimum or
    // maximum of an empty range is undefined.
    levels.push_back(1);
    return levels;
}

} // namespace

int GetAvailableStatPoints(const PlayerClassStatsState& statsState, Core::ClassId classId,
                           const State::PlayerClassState& classState, const ClassConfigRegistry& classes,
                           const StatLevelUpRegistry& levelUps, const StatRegistry& stats) {
    // Not clamped: 10 granted and 12 spent give -2.
    return GetTotalStatPointsOnLevel(levelUps.GetSingleton(), ClassUtils::GetClassLevel(classState, classId)) -
           GoodsPackPlayerStateOperations::GetSpentStatPoints(statsState, classId, classes, levelUps, stats);
}

bool IsStatsUpgradable(const PlayerClassStatsState& statsState, Core::ClassId classId,
                       const State::PlayerClassState& classState, const ClassConfigRegistry& classes,
                       const StatLevelUpRegistry& levelUps, const StatRegistry& stats, bool useMaxLevelCost) {
    const int available = GetAvailableStatPoints(statsState, classId, classState, classes, levelUps, stats);
    const int level = useMaxLevelCost ? GetStatMaxLevel(classId, statsState) : GetStatMinLevel(classId, statsState);
    // The first test still asks for one point when the cost is 0.
    return available >= 1 && available >= GetStatLevelUpCost(levelUps.GetSingleton(), level);
}

bool ShouldShowRecommendedStats(const PlayerClassStatsState& statsState, Core::ClassId classId) {
    // Depends only on the class being in the list of reset ones, not on its points or levels.
    return !Contains(statsState.ClassesWithResetStats, classId);
}

int GetStatMinLevel(Core::ClassId classId, const PlayerClassStatsState& statsState) {
    return std::ranges::min(LevelsWithDefault(classId, statsState));
}

int GetStatMaxLevel(Core::ClassId classId, const PlayerClassStatsState& statsState) {
    // Stored levels 3 and 5 give 5, and no stored levels give 1.
    return std::ranges::max(LevelsWithDefault(classId, statsState));
}

} // namespace Orvane::Rules::PlayerClassStatUtils
