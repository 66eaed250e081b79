/*
 * Drives an emblem's pictures, colour and timeline for the classes derived from it. Painting sets
 * the look and then lets the derived class choose between a still frame and a delayed play.
 */
#include "client/diary/diary_emblem_timeline.h"

#include "platform/animation/particles/particle_system.h"
#include "platform/animation/timeline_player.h"
#include "platform/canvas/graphic_effect.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Diary {

void DiaryEmblemTimelineBase::Paint(const AssetReference& dim, const AssetReference& lit, const Color& color) {
    disabledIcon->SetReference(dim);
    icon->SetReference(lit);
    transitionEffect->SetTransitionColor(color);
    particles->SetStartColor(Animation::ColorRange(color));
    if (IsSwitchedOn() && Inited()) {
        UpdateAnimationState();
    }
}

void DiaryEmblemTimelineBase::StopAt(float seconds) {
    // A waiting play must go first, or it would start the timeline later and move it off the frame
    // set here.
    delayedPlay.Stop();
    timeline->Stop();
    timeline->ShowFrameAt(seconds);
}

void DiaryEmblemTimelineBase::PlayAfter(float delay) {
    delayedPlay.Stop();
    delayedPlay = Play(delay);
}

float DiaryEmblemTimelineBase::Duration() const {
    return timeline->Duration();
}

Routine DiaryEmblemTimelineBase::UpdateNextFrame() {
    co_await NextFrame();
    // The state may not have come within that frame; painting then makes the update instead.
    if (Inited()) {
        UpdateAnimationState();
    }
}

Routine DiaryEmblemTimelineBase::Play(float delay) {
    if (delay > 0) {
        co_await Delay(delay);
    }
    timeline->Play();
}

} // namespace Orvane::Client::Diary
