#pragma once

#include "platform/animation/animator.h"
#include "support/files/temporary_directory.h"

namespace Orvane::Testing {

// Puts the figure of support/render into the content, with the graph "units/figure": it blends from idle into run as
// "Speed" goes from 0 to 1, steps twice a lap, and waves its left arm on an upper-body layer at the trigger "Wave".
class AnimatedFigures {
public:
    AnimatedFigures();

    Handle<Animation::Animator> Add(const Vector3& position, float yaw = 0) const;

private:
    TemporaryDirectory content;
};

} // namespace Orvane::Testing
