#pragma once

#include <deque>

#include "platform/animation/clip_player.h"

namespace Orvane::Render {
class Material;
}

namespace Orvane::Animation {

// A flat animated figure, such as a portrait. Its bones are the objects under its own and its parts the pictures on
// them. It starts in its default clip, and plays the clips that are queued one after the other.
class SkeletonPlayer final : public ClipPlayer {
public:
    using ClipPlayer::ClipPlayer;

    // After those that are queued; after the lap that is playing, when that loops; at once when nothing plays.
    void Queue(Ref<Clip> next);
    // For all its parts.
    void SetMaterial(const Ref<Render::Material>& material);

private:
    void OnEnabled() override;
    void Animate(float deltaTime) override;
    bool GoesOn() const override { return queued.empty() && ClipPlayer::GoesOn(); }
    void PlayNext();

    std::deque<Ref<Clip>> queued;
};

} // namespace Orvane::Animation
