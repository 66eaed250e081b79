#include "battle/render/sound/sound_emitters.h"

#include "platform/audio/components.h"
#include "platform/canvas/button.h"
#include "platform/canvas/slider.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

namespace {

const Audio::EventReference Click = Audio::EventReference::Parse("5e6d7d1d-7c97-2bfa-5b07-d18bf178c33a");

} // namespace

bool AdvancedSoundEmitter::IsPlaying() const {
    return emitter && emitter->IsPlaying();
}

bool AdvancedSoundEmitter::IsPaused() const {
    return emitter && emitter->IsPaused();
}

void AdvancedSoundEmitter::Play() {
    if (!IsSoundEnabled() || !emitter) {
        return;
    }
    if (emitter->IsPaused()) {
        emitter->SetPaused(false);
    } else if (!emitter->IsPlaying()) {
        emitter->Play();
    }
}

void AdvancedSoundEmitter::Pause() {
    if (emitter) {
        emitter->SetPaused(true);
    }
}

void AdvancedSoundEmitter::Stop() {
    if (emitter) {
        emitter->Stop();
    }
}

void AdvancedSoundEmitter::SetEvent(const Audio::EventReference& eventRef) {
    if (emitter) {
        emitter->ChangeEvent(eventRef);
    }
}

void AdvancedSoundEmitter::OnFirstFrame() {
    // It wants the emitter of its own object.
    if (!emitter) {
        emitter = Owner().GetComponent<Audio::EventEmitter>();
    }
}

void AdvancedSoundEmitter::OnSwitchedOff() {
    Stop();
    BaseSoundController::OnSwitchedOff();
}

void AmbientEmitterController::Init() {
    BaseSoundController::Init();
    if (IsSoundEnabled() && emitter && IsSoundRefValid(emitter->Event())) {
        emitter->Play();
    }
}

void AmbientEmitterController::OnSwitchedOff() {
    if (IsSoundEnabled() && emitter && emitter->IsPlaying()) {
        emitter->Stop();
    }
    BaseSoundController::OnSwitchedOff();
}

Audio::EventReference ClickSoundEmitter::DefaultClick() {
    return Click;
}

void ClickSoundEmitter::UpdateListener() {
    if (!button) {
        button = Owner().GetComponent<Canvas::Button>();
    }
    if (button) {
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

} // namespace Orvane::Battle
