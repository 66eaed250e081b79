#pragma once

#include <array>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/unit_parameter_bonus.h"
#include "rules/stats/class_stat_parameter.h"

namespace Orvane::Rules {

// How a bonus grows with the number of its steps. A cumulative form is the sum of the plain one over all steps.
enum class DependencyFormulaType {
    LINEAR,
    LINEAR_CUMULATIVE,
    CUBIC,
    CUBIC_CUMULATIVE,
    QUADRATIC,
    QUADRATIC_CUMULATIVE,
    CONSTANT,
};
ORVANE_ENUM(DependencyFormulaType, LINEAR, LINEAR_CUMULATIVE, CUBIC, CUBIC_CUMULATIVE, QUADRATIC, QUADRATIC_CUMULATIVE,
            CONSTANT)

struct StatLevelBonus {
    int IncreaseFrequency = 0; // stat levels to a step
    DependencyFormulaType DependencyFormula{};
    std::vector<UnitParameterBonus> ParameterBonuses;

    ORVANE_FIELDS(IncreaseFrequency, DependencyFormula, ParameterBonuses)
};

struct StatEntry {
    std::vector<StatLevelBonus> LevelBonuses;

    ORVANE_FIELDS(LevelBonuses)
};

struct StatRegistry final : Configuration::ConfigRegistry<Core::StatId, StatEntry> {};

namespace StatRegistryUtility {

inline constexpr Core::StatId VitStatId{-1475720934};
inline constexpr Core::StatId StrStatId{-2085342759};
inline constexpr Core::StatId DexStatId{1898192236};
inline constexpr Core::StatId IntStatId{977093857};
inline constexpr Core::StatId AgiStatId{1691183135};
inline constexpr Core::StatId LukStatId{1997821589};

inline constexpr std::array AllStatIds{VitStatId, StrStatId, DexStatId, IntStatId, AgiStatId, LukStatId};

} // namespace StatRegistryUtility

// The stat levels that an item grants to its wearer.
struct ItemStatsEntry {
    std::vector<ClassStatParameter> StatLevels;

    ORVANE_FIELDS(StatLevels)
};

struct ItemStatsRegistry final : Configuration::ConfigRegistry<Core::ItemId, ItemStatsEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ItemStatsRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::StatRegistry::Entry)
