#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/animation/animation_loop.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Orvane::Animation {

class Timeline;

// Plays a timeline on the objects under its own, in game time. Unless the player is destroyed, every run ends in one
// Stopped: at its end, which is never reached inside Play itself, or inside Stop. A player that is switched off while
// it plays shows its last frame and stops at the next update; one that was off when it was told to play simply plays.
class TimelinePlayer final : public Component, public Animated {
public:
    TimelinePlayer();
    explicit TimelinePlayer(Ref<Timeline> timeline, bool playOnEnable = false);
    ~TimelinePlayer() override;

    // For a blueprint that holds the text of its timeline itself.
    void SetText(const std::string& text);

    // From the current time, whose frame shows at once. Nothing changes when it is playing already.
    void Play();
    // Leaves the objects as they are and puts the time back to 0, as the end of the timeline does.
    void Stop();
    // Stop, then Play.
    void Restart();
    bool IsPlaying() const { return playing; }

    // 0 without a timeline.
    float Duration() const;
    float Time() const { return time; }
    // The calls and signals that it jumps over are not sent.
    void SetTime(float seconds);
    // Shows the frame of the current time. It sends no calls or signals.
    void Evaluate();
    // SetTime, then Evaluate.
    void ShowFrameAt(float seconds);

    // For every group of that name, in this player alone.
    void SetMuted(std::string_view group, bool muted);

    Signal<> Stopped;

private:
    struct BoundGroup;

    void OnEnabled() override;
    void OnDisabled() override;
    void Animate(float deltaTime) override;

    void Bind();
    void Prepare();
    bool IsMuted(int group) const;
    void Show(float from, float to);
    // False when a call or a signal has stopped or moved the player.
    bool PlayTo(float until);

    Ref<Timeline> timeline;
    bool playOnEnable = false;

    std::vector<BoundGroup> groups;
    float time = 0;
    int run = 0;
    bool playing = false;
    bool isPrepared = false;
    bool isFresh = false;
    bool wasSwitchedOff = false;

    ORVANE_FIELDS(timeline, playOnEnable)
    ORVANE_METHODS(Play, Stop, Restart, SetText)
};

// Where the signals of timelines arrive: on the object that a signal names or the nearest one above it.
class SignalReceiver final : public Component {
public:
    Signal<>& On(const std::string& signal) { return reactions[signal]; }

private:
    std::map<std::string, Signal<>> reactions;
};

} // namespace Orvane::Animation
