/*
 * Finds the settings of an attack type, loads attack durations and works out when an unfinished
 * series expires.
 */
#include "battle/core/weapons/attack_series_utils.h"

#include <algorithm>

#include "battle/core/actions/action_components.h"
#include "battle/core/parameters/weapon_parameters.h"

namespace Orvane::Battle::AttackSeriesUtils {

Rules::SeriesAttackConfig GetSeriesAttackConfig(const Ecs::Buffer<AttackSeriesElement>& attacks,
                                                Rules::SeriesAttackType type) {
    const auto found = std::ranges::find(attacks, type, &AttackSeriesElement::Type);
    return found == attacks.end() ? AttackSeriesElement() : *found;
}

void Initialize(WeaponAttackTimeParameters& times, const Rules::ActionTimeParameters& timings) {
    times = {timings};
}

float CalculateResetTime(const ActionData& action, float startTime, float transitionTime) {
    // An attack that cannot pass straight into the next one must first play out its end and gap.
    // With a start of 10, an end of 0.5, a gap of 0.2 and a transition of 1, the reset comes at
    // 11.7, otherwise at 11.
    return (action.CanTransitToNextAttack ? startTime : action.EndDuration + startTime + action.GapDuration) +
           transitionTime;
}

} // namespace Orvane::Battle::AttackSeriesUtils
