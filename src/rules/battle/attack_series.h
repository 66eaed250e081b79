#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "rules/battle/action_time_parameters.h"

namespace Orvane::Rules {

enum class SeriesAttackType : std::int16_t { Type1, Type2, Type3, Type4, Type5, Effect = 100 };
ORVANE_ENUM(SeriesAttackType, Type1, Type2, Type3, Type4, Type5, Effect)

struct SeriesAttackConfig {
    SeriesAttackType Type{};
    float DamageMultiplier = 0;
    float CritChanceMultiplier = 0;
    ActionTimeParameters Timings;
    Core::EffectChainId EffectChainId;

    ORVANE_FIELDS(Type, DamageMultiplier, CritChanceMultiplier, Timings, EffectChainId)

    bool operator==(const SeriesAttackConfig&) const = default;
};

// The attacks of a weapon, and the order in which they follow each other.
struct AttackSeriesParameters {
    std::vector<SeriesAttackConfig> AttackTypeConfigs;
    std::vector<SeriesAttackType> AttackSeriesSequence;

    ORVANE_FIELDS(AttackTypeConfigs, AttackSeriesSequence)
};

namespace AttackSeriesUtils {

// All zeros for a type that the series lacks.
SeriesAttackConfig GetSeriesAttackConfig(const AttackSeriesParameters& series, SeriesAttackType type);

} // namespace AttackSeriesUtils

} // namespace Orvane::Rules
