#pragma once

#include <span>

#include "platform/base/collections/ordered_map.h"
#include "rules/battle/battle_parameters.h"
#include "rules/stats/stat_levels.h"
#include "rules/stats/stat_registry.h"

// Turns stat levels into what they add to the parameters. `base` holds the start values of the class, and a stat that
// the registry lacks adds nothing.

namespace Orvane::Rules::StatsToParametersUtils {

// For the battle: one parameter at a time, without allocating.
float JobsConvertStatsToParameter(UnitParameterType type, std::span<const StatsBufferElement> stats,
                                  const BattleParameters& base, const StatRegistry& registry);
float JobsConvertStatToParameter(UnitParameterType type, Core::StatId statId, int level, const BattleParameters& base,
                                 const StatRegistry& registry);
float JobsCalculateStatLevelBonus(UnitParameterType type, const StatLevelBonus& levelBonus, int level,
                                  const BattleParameters& base);

// For the screens: all parameters at once. A parameter is listed once some bonus to it has taken a step.
using ParameterValues = OrderedMap<UnitParameterType, float>;

ParameterValues ConvertStatsToParameters(const OrderedMap<Core::StatId, PlayerStatState>& statStates,
                                         const BattleParameters& base, const StatRegistry& registry);
ParameterValues ConvertStatsToParameters(const OrderedMap<Core::StatId, int>& stats, const BattleParameters& base,
                                         const StatRegistry& registry);
ParameterValues ConvertStatToParameters(Core::StatId statId, int level, const BattleParameters& base,
                                        const StatRegistry& registry);
ParameterValues ConvertStatToParameters(const StatEntry& stat, int level, const BattleParameters& base);
void CalculateStatLevelBonus(const StatLevelBonus& levelBonus, int level, ParameterValues& result,
                             const BattleParameters& base);

// The value of one bonus after that many steps. Throws ArgumentOutOfRangeException for an unknown formula.
float CalculateParameterDelta(const UnitParameterBonus& bonus, DependencyFormulaType dependencyFormula,
                              int increaseCount, const BattleParameters& base);

float LinearFunc(float coefficient, int n);
float LinearCumulativeFunc(float coefficient, int n);
float QuadraticFunc(float coefficient, int n);
float QuadraticCumulativeFunc(float coefficient, int n);
float CubicFunc(float coefficient, int n);
float CubicCumulativeFunc(float coefficient, int n);
float ConstantFunc(float coefficient, int n);

} // namespace Orvane::Rules::StatsToParametersUtils
