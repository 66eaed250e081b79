/*
 * Adds a queue of clips to ClipPlayer. The next clip is taken when one is queued, when the figure
 * is enabled and after each step, but only while nothing plays. A waiting clip also turns GoesOn
 * false, which lets a looping clip end.
 */
#include "platform/animation/skeleton_player.h"

#include "platform/canvas/graphic.h"

namespace Orvane::Animation {

void SkeletonPlayer::Queue(Ref<Clip> next) {
    queued.push_back(std::move(next));
    if (IsSwitchedOn()) {
        PlayNext();
    }
}

void SkeletonPlayer::SetMaterial(const Ref<Render::Material>& material) {
    for (const auto& part : GetComponentsInChildren<Canvas::Graphic>(true)) {
        part->SetMaterial(material);
    }
}

void SkeletonPlayer::OnEnabled() {
    if (CurrentClip()) {
        PlayClip(CurrentClip(), NormalizedTime());
    } else if (DefaultClip()) {
        PlayClip(DefaultClip(), NormalizedTime());
    }
    PlayNext();
}

void SkeletonPlayer::Animate(float deltaTime) {
    ClipPlayer::Animate(deltaTime);
    // The step may have switched the figure off; the queue then stays as it is.
    if (IsSwitchedOn()) {
        PlayNext();
    }
}

void SkeletonPlayer::PlayNext() {
    if (!IsPlaying() && !queued.empty()) {
        PlayClip(queued.front());
        queued.pop_front();
    }
}

} // namespace Orvane::Animation
