#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace Orvane::Audio {

// Plays one event at its object, and stops it when it is switched off.
class EventEmitter final : public Component {
public:
    EventEmitter() = default;
    explicit EventEmitter(const EventReference& event) : event(event) {}

    const EventReference& Event() const { return event; }
    // Stops what is playing at once.
    void ChangeEvent(const EventReference& value);

    // From the start, in place of what is playing.
    void Play();
    void Stop();
    void SetPaused(bool paused) { instance.SetPaused(paused); }
    bool IsPlaying() const { return instance.IsPlaying(); }
    bool IsPaused() const { return instance.IsPaused(); }
    // Of what is playing.
    void SetParameter(std::string_view name, float value) { instance.SetParameter(name, value); }

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnDestroyed() override { Stop(); }
    void StopWith(StopMode mode);

    EventReference event;
    bool allowFadeOut = true;
    bool playOnEnable = false;

    EventInstance instance;

    ORVANE_FIELDS(event, allowFadeOut, playOnEnable)
    ORVANE_METHODS(Play, Stop)
};

// Makes its object the point from which sound is heard. Of several, the last to be switched on counts.
class SoundListener final : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Orvane::Audio
