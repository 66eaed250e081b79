/*
 * Moves a value towards a target by the closed solution of a critically damped spring over one
 * time step.
 */
#include "platform/base/math/scalar.h"

namespace Orvane {

float SmoothFollow(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The lower bound keeps a smoothTime of 0 from dividing by zero.
    const float omega = 2.0f / Max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    const float nextOffset = (offset + drift) * decay;
    // A change of sign means that the step passed the target.
    if (offset * nextOffset < 0.0f) {
        velocity = 0.0f;
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + nextOffset;
}

} // namespace Orvane
