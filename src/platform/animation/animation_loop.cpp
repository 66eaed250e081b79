/*
 * Steps animated objects in two phases of the frame, from one list per stage. Starting puts an
 * object on its stage's list; stopping only clears a flag, and the entry leaves at the end of the
 * next run over that list. The lists hold handles that do not own, so an object that dies drops
 * out by itself.
 */
#include "platform/animation/animation_loop.h"

#include <array>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/scene/frame_loop.h"

namespace Orvane::Animation {

class AnimationLoop final : public Object {
public:
    AnimationLoop() {
        FrameLoop::Subscribe(Phase::Animation, {this, &AnimationLoop::Update});
        FrameLoop::Subscribe(Phase::LateUpdate, {this, &AnimationLoop::LateUpdate});
    }

    std::vector<Handle<Animated>>& ListOf(AnimationStage stage) { return lists[static_cast<std::size_t>(stage)]; }

private:
    void Update() {
        Run(AnimationStage::Tweens, Clock::DeltaTime(), false);
        Run(AnimationStage::Timelines, Clock::DeltaTime(), false);
        Run(AnimationStage::Animators, Clock::DeltaTime(), false);
    }

    void LateUpdate() {
        Run(AnimationStage::Animators, 0, true);
        Run(AnimationStage::Particles, Clock::DeltaTime(), false);
    }

    void Run(AnimationStage stage, float deltaTime, bool onlyNew) {
        auto& list = ListOf(stage);
        // The count is taken beforehand, so an object started during the run waits for the next
        // one.
        for (std::size_t index = 0, count = list.size(); index < count; ++index) {
            const Ref<Animated> animated = list[index].Lock();
            // The first visit clears isNew, so the late run passes over animators that this
            // frame's update has already stepped.
            if (animated && animated->isAnimating && (std::exchange(animated->isNew, false) || !onlyNew)) {
                Log::Guarded([&] { animated->Animate(deltaTime); });
            }
        }
        std::erase_if(list, [](const Handle<Animated>& animated) {
            if (animated) {
                animated->isListed = animated->isAnimating;
            }
            return !animated || !animated->isListed;
        });
    }

    std::array<std::vector<Handle<Animated>>, 4> lists;
};

void Animated::StartAnimating(AnimationStage stage) {
    isAnimating = true;
    isNew = true;
    // An object stopped and started again before the sweep is still listed and must not be added
    // twice.
    if (!std::exchange(isListed, true)) {
        ProcessState::Get<AnimationLoop>().ListOf(stage).emplace_back(this);
    }
}

} // namespace Orvane::Animation
