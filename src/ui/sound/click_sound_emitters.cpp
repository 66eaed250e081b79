/*
 * Subscribes to a button, toggle or slider from the first frame on, and answers each of its events
 * by asking the base to play clickSoundRef.
 */
#include "ui/sound/click_sound_emitters.h"

#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/slider.h"
#include "platform/scene/scene_object.h"

namespace Orvane::UI {

namespace {

const Audio::EventReference Click = Audio::EventReference::Parse("5e6d7d1d-7c97-2bfa-5b07-d18bf178c33a");

} // namespace

Audio::EventReference ClickSoundEmitter::DefaultClick() {
    return Click;
}

// Handles that are already set are kept and only empty ones are looked up on the owner; a button,
// a toggle, both or neither may be found.
void ClickSoundEmitter::UpdateListener() {
    if (!button) {
        button = Owner().GetComponent<Canvas::Button>();
    }
    if (button) {
        // clickSoundRef is read when the click comes, not here, so a later change of it is heard.
        button->OnClick.Subscribe(this, [this] { Play(clickSoundRef); });
    }
    if (!toggle) {
        toggle = Owner().GetComponent<Canvas::Toggle>();
    }
    if (toggle) {
        toggle->OnChanged.Subscribe(this, [this](bool) { Play(clickSoundRef); });
    }
}

Audio::EventReference SliderSoundEmitter::DefaultClick() {
    return Click;
}

void SliderSoundEmitter::UpdateListener() {
    if (!slider) {
        slider = Owner().GetComponent<Canvas::Slider>();
    }
    if (slider) {
        slider->OnChanged.Subscribe(this, [this](float) { Play(clickSoundRef); });
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::ClickSoundEmitter)
ORVANE_DESCRIBE_HERE(Orvane::UI::SliderSoundEmitter)
