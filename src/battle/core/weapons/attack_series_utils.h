#pragma once

#include "battle/core/weapons/attack_series.h"
#include "platform/ecs/buffer.h"

namespace Orvane::Battle {

struct ActionData;
struct WeaponAttackTimeParameters;

namespace AttackSeriesUtils {

using Rules::AttackSeriesUtils::GetSeriesAttackConfig;

// All zeros for a type that the buffer lacks.
Rules::SeriesAttackConfig GetSeriesAttackConfig(const Ecs::Buffer<AttackSeriesElement>& attacks,
                                                Rules::SeriesAttackType type);

void Initialize(WeaponAttackTimeParameters& times, const Rules::ActionTimeParameters& timings);

// When the series starts over if no attack follows the one whose cast ends at `startTime`.
float CalculateResetTime(const ActionData& action, float startTime, float transitionTime);

} // namespace AttackSeriesUtils

} // namespace Orvane::Battle
