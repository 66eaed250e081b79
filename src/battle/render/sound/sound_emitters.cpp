/*
 * Drives audio emitters from scene components, and does nothing where an emitter is missing. One
 * class passes play, pause and stop requests on to its emitter; the other starts its emitter in
 * Init and stops it when it is switched off.
 */
#include "battle/render/sound/sound_emitters.h"

#include "platform/audio/components.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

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
    // A paused sound resumes and one already playing is left alone, so calling Play twice in a row
    // does not restart it.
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

} // namespace Orvane::Battle
