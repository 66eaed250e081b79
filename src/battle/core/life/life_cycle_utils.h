/*
 * Offers one name, IsType, for checking the type of a released health change, a waiting one or a
 * life cycle state; the arguments pick the overload.
 */
#pragma once

#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"

namespace Orvane::Battle::LifeCycleUtils {

constexpr bool IsType(const HealthChangeRequest& request, HealthChangeType type) {
    return request.HealthChangeType == type;
}

constexpr bool IsType(const HealthChangeRequestElement& request, HealthChangeType type) {
    return request.HealthChangeType == type;
}

constexpr bool IsType(const LifeCycleState& state, LifeCycleType type) {
    return state.Value == type;
}

} // namespace Orvane::Battle::LifeCycleUtils
