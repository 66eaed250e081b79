#pragma once

#include "platform/base/object.h"

namespace Orvane::Animation {

// In the order they run. All but the particles run between the frame's updates and its late updates. Those come after,
// when everything that emits them is in its place.
enum class AnimationStage { Tweens, Timelines, Animators, Particles };

// Something that moves with game time. It costs nothing per frame while it is not animating.
class Animated : public virtual Object {
protected:
    void StartAnimating(AnimationStage stage);
    void StopAnimating() { isAnimating = false; }

private:
    friend class AnimationLoop;

    // What it throws is logged. An animator that is started too late for its stage is called with no time passed,
    // so that it is never drawn without a pose.
    virtual void Animate(float deltaTime) = 0;

    bool isAnimating = false;
    bool isListed = false;
    bool isNew = false;
};

} // namespace Orvane::Animation
