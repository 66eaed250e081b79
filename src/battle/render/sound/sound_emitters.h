#pragma once

#include "ui/sound/base_sound_controller.h"

namespace Orvane::Audio {
class EventEmitter;
}

namespace Orvane::Battle {

// An emitter that animations and controls can play, pause and stop.
class AdvancedSoundEmitter final : public UI::BaseSoundController {
public:
    bool IsPlaying() const;
    bool IsPaused() const;
    void Play();
    void Pause();
    void Stop();
    void SetEvent(const Audio::EventReference& eventRef);

private:
    void OnFirstFrame() override;
    void OnSwitchedOff() override;

    Handle<Audio::EventEmitter> emitter;

    ORVANE_FIELDS(emitter)
    ORVANE_METHODS(Play, Pause, Stop)
};

// Plays its emitter's ambience while it is on.
class AmbientEmitterController final : public UI::BaseSoundController {
    void Init() override;
    void OnSwitchedOff() override;

    Handle<Audio::EventEmitter> emitter;

    ORVANE_FIELDS(emitter)
};

} // namespace Orvane::Battle
