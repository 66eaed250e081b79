#pragma once

#include "battle/render/sound/base_sound_controller.h"

namespace Orvane::Audio {
class EventEmitter;
}

namespace Orvane::Canvas {
class Button;
class Toggle;
class Slider;
} // namespace Orvane::Canvas

namespace Orvane::Battle {

// An emitter that animations and controls can play, pause and stop.
class AdvancedSoundEmitter final : public BaseSoundController {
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
class AmbientEmitterController final : public BaseSoundController {
    void Init() override;
    void OnSwitchedOff() override;

    Handle<Audio::EventEmitter> emitter;

    ORVANE_FIELDS(emitter)
};

// Clicks when its button is pressed or its toggle turned.
class ClickSoundEmitter final : public BaseSoundController {
public:
    // Each call adds one more listener.
    void UpdateListener();

private:
    void OnFirstFrame() override { UpdateListener(); }

    Audio::EventReference clickSoundRef = DefaultClick();
    Handle<Canvas::Button> button;
    Handle<Canvas::Toggle> toggle;

    static Audio::EventReference DefaultClick();

    ORVANE_FIELDS(clickSoundRef, button, toggle)
    ORVANE_METHODS(UpdateListener)
};

// Clicks whenever its slider moves.
class SliderSoundEmitter final : public BaseSoundController {
public:
    void UpdateListener();

private:
    void OnFirstFrame() override { UpdateListener(); }

    Audio::EventReference clickSoundRef = DefaultClick();
    Handle<Canvas::Slider> slider;

    static Audio::EventReference DefaultClick();

    ORVANE_FIELDS(clickSoundRef, slider)
    ORVANE_METHODS(UpdateListener)
};

} // namespace Orvane::Battle
