/*
 * Works out the speed at which a clip fills a duration in a given number of steps.
 */
#include "battle/render/units/animation/animation_state.h"

#include "platform/base/math/scalar.h"

namespace Orvane::Battle {

AnimationState AnimationState::InSteps(Ref<Animation::Clip> clip, float duration, int steps) {
    const float speed = clip->Length() / (duration / static_cast<float>(steps));
    return {.animationClip = std::move(clip), .animationSpeed = speed, .steps = steps, .duration = duration};
}

AnimationState AnimationState::Cycled(Ref<Animation::Clip> clip, float duration, bool cycle) {
    int steps = 1;
    if (cycle) {
        // A clip of 3 seconds in 10 gives 3.33, so 3 steps at speed 0.9; a result below 2 becomes
        // one step.
        steps = RoundToInt(duration / clip->Length());
        if (steps < 2) {
            steps = 1;
        }
    }
    return InSteps(std::move(clip), duration, steps);
}

} // namespace Orvane::Battle
