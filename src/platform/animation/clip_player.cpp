/*
 * Moves one clip's time forward, shows its channels and calls its events. PlayClip binds and
 * starts, Animate does each step, and the run number tells Animate whether a called method has
 * stopped or restarted the player meanwhile.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/layer_player.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Animation {

void ClipPlayer::Play() {
    if (clip && !(playing && current == clip)) {
        PlayClip(clip);
    }
}

void ClipPlayer::PlayClip(const Ref<Clip>& played, float normalizedTime) {
    if (current != played) {
        channels.Bind(Owner(), played, played->Channels());
        current = played;
    }
    SetNormalizedTime(normalizedTime);
    ++run;
    playing = true;
    isFresh = true;
    StartAnimating(AnimationStage::Animators);
}

void ClipPlayer::Stop() {
    ++run;
    playing = false;
    StopAnimating();
}

void ClipPlayer::OnEnabled() {
    if (playOnEnable && !playing) {
        Play();
    }
}

void ClipPlayer::Animate(float deltaTime) {
    const float length = current->Length();
    const bool loops = GoesOn();
    // Time counts in lengths: 0.5 seconds of a 2 second clip add 0.25. A negative speed stands
    // still, and an empty clip is over at once.
    const double until = length > 0 ? time + Max(deltaTime * speed, 0) / length : 1;
    std::vector<DueEvent> events;
    CollectEvents(current, time, until, loops, std::exchange(isFresh, false), events);
    time = loops ? until - std::floor(until) : Min(until, 1.0);

    // Anything below may stop the player or have it play something else.
    const int thisRun = run;
    channels.Show(static_cast<float>(time) * length);
    for (const DueEvent& due : events) {
        if (IsAlive()) {
            Call(Owner(), *due.Event);
        }
    }
    if (until >= 1 && run == thisRun && IsAlive()) {
        // Stopping comes before the signal, so that a listener can start another clip without
        // having it stopped.
        if (!loops) {
            Stop();
        }
        Completed.Emit();
    }
}

} // namespace Orvane::Animation
