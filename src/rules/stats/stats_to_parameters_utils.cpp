/*
 * Sums the registry's bonuses for given stat levels, either as one float for a requested parameter
 * or as a map of the parameters that gained something. Both paths go from stat to level bonus to
 * parameter bonus, and both meet in CountSteps and CalculateParameterDelta, so the step rule and
 * the formulas stay the same for battle and screens. The functions keep no state of their own; a
 * change to how bonuses are gathered has to be made in both paths.
 */
#include "rules/stats/stats_to_parameters_utils.h"

#include <cmath>

#include "platform/base/exception.h"
#include "rules/battle/calculate_unit_parameter_value_utils.h"

namespace Orvane::Rules::StatsToParametersUtils {
namespace {

// Integer division drops an unfinished step: with a frequency of 5, level 17 gives 3 steps and
// level 4 gives none. A frequency of 0 turns the bonus off instead of dividing by zero.
int CountSteps(const StatLevelBonus& levelBonus, int level) {
    return levelBonus.IncreaseFrequency == 0 ? 0 : level / levelBonus.IncreaseFrequency;
}

float Power(int n, double exponent) {
    return static_cast<float>(std::pow(static_cast<double>(static_cast<float>(n)), exponent));
}

} // namespace

float JobsConvertStatsToParameter(UnitParameterType type, std::span<const StatsBufferElement> stats,
                                  const BattleParameters& base, const StatRegistry& registry) {
    float sum = 0;
    for (const StatsBufferElement& stat : stats) {
        sum += JobsConvertStatToParameter(type, Core::StatId(stat.StatId), stat.Level, base, registry);
    }
    return sum;
}

float JobsConvertStatToParameter(UnitParameterType type, Core::StatId statId, int level, const BattleParameters& base,
                                 const StatRegistry& registry) {
    // An unknown stat counts as zero, so one missing entry doesn't spoil the sum over the others.
    const StatEntry* stat = registry.TryGet(statId);
    if (!stat) {
        return 0;
    }
    float sum = 0;
    for (const StatLevelBonus& levelBonus : stat->LevelBonuses) {
        sum += JobsCalculateStatLevelBonus(type, levelBonus, level, base);
    }
    return sum;
}

float JobsCalculateStatLevelBonus(UnitParameterType type, const StatLevelBonus& levelBonus, int level,
                                  const BattleParameters& base) {
    const int steps = CountSteps(levelBonus, level);
    // Without this exit CONSTANT, which ignores the step count, would pay out before the first
    // step is reached.
    if (steps < 1) {
        return 0;
    }
    float sum = 0;
    for (const UnitParameterBonus& bonus : levelBonus.ParameterBonuses) {
        // Several bonuses may name the same parameter, so the loop adds up the matches and doesn't
        // stop at the first.
        if (bonus.ParameterType == type) {
            sum += CalculateParameterDelta(bonus, levelBonus.DependencyFormula, steps, base);
        }
    }
    return sum;
}

// Reduces each state to its total level, then leaves the work to the overload that takes plain
// levels.
ParameterValues ConvertStatsToParameters(const OrderedMap<Core::StatId, PlayerStatState>& statStates,
                                         const BattleParameters& base, const StatRegistry& registry) {
    OrderedMap<Core::StatId, int> levels;
    for (const auto& [statId, state] : statStates) {
        levels.Add(statId, state.TotalLevel());
    }
    return ConvertStatsToParameters(levels, base, registry);
}

ParameterValues ConvertStatsToParameters(const OrderedMap<Core::StatId, int>& stats, const BattleParameters& base,
                                         const StatRegistry& registry) {
    ParameterValues result;
    for (const auto& [statId, level] : stats) {
        for (const auto& [type, value] : ConvertStatToParameters(statId, level, base, registry)) {
            // Different stats may raise the same parameter, so their shares are added, not
            // overwritten.
            result[type] += value;
        }
    }
    return result;
}

ParameterValues ConvertStatToParameters(Core::StatId statId, int level, const BattleParameters& base,
                                        const StatRegistry& registry) {
    const StatEntry* stat = registry.TryGet(statId);
    return stat ? ConvertStatToParameters(*stat, level, base) : ParameterValues();
}

ParameterValues ConvertStatToParameters(const StatEntry& stat, int level, const BattleParameters& base) {
    ParameterValues result;
    for (const StatLevelBonus& levelBonus : stat.LevelBonuses) {
        CalculateStatLevelBonus(levelBonus, level, result, base);
    }
    return result;
}

// Adds to what `result` already holds, which lets ConvertStatToParameters pass one map through all
// level bonuses of a stat.
void CalculateStatLevelBonus(const StatLevelBonus& levelBonus, int level, ParameterValues& result,
                             const BattleParameters& base) {
    const int steps = CountSteps(levelBonus, level);
    if (steps < 1) {
        return;
    }
    for (const UnitParameterBonus& bonus : levelBonus.ParameterBonuses) {
        result[bonus.ParameterType] += CalculateParameterDelta(bonus, levelBonus.DependencyFormula, steps, base);
    }
}

// The coefficient comes from the start value in `base`, not from a running total, so bonuses don't
// compound and their order doesn't matter to it. With a coefficient of 2 and 3 steps, LINEAR gives
// 6, QUADRATIC 18, CUBIC 54 and CONSTANT 2.
float CalculateParameterDelta(const UnitParameterBonus& bonus, DependencyFormulaType dependencyFormula,
                              int increaseCount, const BattleParameters& base) {
    const float startValue = ParametersUtilsJobs::GetParameterStartValue(base, bonus.ParameterType);
    const float coefficient = CalculateUnitParameterValueUtils::GetParameterValue(bonus, startValue);
    using enum DependencyFormulaType;
    switch (dependencyFormula) {
    case LINEAR:
        return LinearFunc(coefficient, increaseCount);
    case LINEAR_CUMULATIVE:
        return LinearCumulativeFunc(coefficient, increaseCount);
    case QUADRATIC:
        return QuadraticFunc(coefficient, increaseCount);
    case QUADRATIC_CUMULATIVE:
        return QuadraticCumulativeFunc(coefficient, increaseCount);
    case CUBIC:
        return CubicFunc(coefficient, increaseCount);
    case CUBIC_CUMULATIVE:
        return CubicCumulativeFunc(coefficient, increaseCount);
    case CONSTANT:
        return ConstantFunc(coefficient, increaseCount);
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    throw ArgumentOutOfRangeException("dependencyFormula: {0}", static_cast<int>(dependencyFormula));
}

float LinearFunc(float coefficient, int n) {
    return static_cast<float>(n) * coefficient;
}

// Closed form of 1 + 2 + ... + n: for n = 3 it is (9 + 3) / 2 = 6.
float LinearCumulativeFunc(float coefficient, int n) {
    return static_cast<float>(n * n + n) / 2 * coefficient;
}

float QuadraticFunc(float coefficient, int n) {
    return Power(n, 2) * coefficient;
}

// Closed form of the sum of squares: for n = 3 it is 12 * 7 / 6 = 14, which is 1 + 4 + 9.
float QuadraticCumulativeFunc(float coefficient, int n) {
    return static_cast<float>((n * n + n) * (2 * n + 1)) / 6 * coefficient;
}

float CubicFunc(float coefficient, int n) {
    return Power(n, 3) * coefficient;
}

// Closed form of the sum of cubes: for n = 3 it is 9 * 16 * 0.25 = 36, which is 1 + 8 + 27.
float CubicCumulativeFunc(float coefficient, int n) {
    return Power(n, 2) * Power(n + 1, 2) * 0.25f * coefficient;
}

float ConstantFunc(float coefficient, int /*n*/) {
    return coefficient;
}

} // namespace Orvane::Rules::StatsToParametersUtils
