#pragma once

#include <limits>
#include <optional>

#include "battle/core/movement/movement_components.h"
#include "platform/base/math/vector.h"

namespace Orvane::Battle {

// The walk to the target of a request that is out of reach.
namespace Approach {

// Nothing when the unit is on its way there already.
inline std::optional<TargetIntent> NewWalk(const TargetIntent& current, const Vector3& destination,
                                           float stoppingDistance) {
    if (glm::distance(current.Position, destination) < std::numeric_limits<float>::epsilon()) {
        return std::nullopt;
    }
    return TargetIntent{destination, 1, stoppingDistance};
}

} // namespace Approach

} // namespace Orvane::Battle
