/*
 * Compares two sets of action timings field by field; the defaulted comparison of
 * SeriesAttackConfig relies on it.
 */
#include "rules/battle/action_time_parameters.h"

#include <cmath>

namespace Orvane::Rules {

bool ActionTimeParameters::operator==(const ActionTimeParameters& other) const {
    // NaN is unequal to itself, so with a plain == a record holding a NaN time would differ from
    // its own copy.
    const auto same = [](float left, float right) { return left == right || (std::isnan(left) && std::isnan(right)); };
    return same(PrepareTime, other.PrepareTime) && same(CastTime, other.CastTime) && same(EndTime, other.EndTime) &&
           same(GapTime, other.GapTime) && CanTransitToNextAttack == other.CanTransitToNextAttack;
}

} // namespace Orvane::Rules
