#pragma once

#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::UI {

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

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::ClickSoundEmitter)
ORVANE_DESCRIBED_ONCE(Orvane::UI::SliderSoundEmitter)
