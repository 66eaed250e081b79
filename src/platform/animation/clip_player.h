#pragma once

#include "platform/animation/animation_loop.h"
#include "platform/animation/binding.h"
#include "platform/animation/clip.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Orvane::Animation {

// Plays one clip at a time on the objects under its own, without blending. It stops when it is switched off.
class ClipPlayer : public Component, public Animated {
public:
    ClipPlayer() = default;
    explicit ClipPlayer(Ref<Clip> clip, bool playOnEnable = false)
        : clip(std::move(clip)), playOnEnable(playOnEnable) {}

    const Ref<Clip>& DefaultClip() const { return clip; }
    // For a blueprint that holds the text of its default clip itself.
    void SetText(const std::string& text) { clip = Clip::Parse(text, "clip"); }
    // Null before anything was played.
    const Ref<Clip>& CurrentClip() const { return current; }
    bool IsPlaying() const { return playing; }

    // The default clip, from its start, unless it is playing already.
    void Play();
    void PlayClip(const Ref<Clip>& played, float normalizedTime = 0);
    void Stop();

    float NormalizedTime() const { return static_cast<float>(time); }
    void SetNormalizedTime(float value) { time = Max(value, 0); }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // At the end of a clip, and of each lap of one that loops.
    Signal<> Completed;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void Animate(float deltaTime) override;

    // Asked at the end of a lap.
    virtual bool GoesOn() const { return current->IsLooping(); }

private:
    Ref<Clip> clip;
    float speed = 1;
    bool playOnEnable = false;

    Ref<Clip> current;
    BoundChannels channels;
    double time = 0; // in lengths of the clip
    int run = 0;
    bool playing = false;
    bool isFresh = false;

    ORVANE_FIELDS(clip, speed, playOnEnable)
    ORVANE_METHODS(Play, Stop, SetText)
};

} // namespace Orvane::Animation
