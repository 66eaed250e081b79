/*
 * Plays single sounds at the owner's position and starts event instances that follow it. An
 * instance from StartSoundEventWithParam is the caller's to keep, and goes back through
 * StopSoundEvent to be released.
 */
#include "battle/render/sound/base_sound_controller.h"

#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

void BaseSoundController::Play(const Audio::EventReference& eventRef) {
    if (!isSoundEnabled || eventRef.IsNull()) {
        return;
    }
    Audio::PlayOneShot(eventRef, Owner().GetTransform().Position());
}

Audio::EventInstance BaseSoundController::StartSoundEventWithParam(const Audio::EventReference& eventRef,
                                                                   std::string_view parameterName,
                                                                   float parameterValue) {
    if (!isSoundEnabled || eventRef.IsNull() || !Audio::HasEvent(eventRef)) {
        return {};
    }
    const Audio::EventInstance instance = Audio::EventInstance::Create(eventRef);
    instance.AttachTo(Handle<Transform>(&Owner().GetTransform()));
    // Set before Start, so the event already has its value when it begins.
    instance.SetParameter(parameterName, parameterValue);
    instance.Start();
    return instance;
}

void BaseSoundController::StopSoundEvent(Audio::EventInstance& instance, Audio::StopMode stopMode) {
    if (!instance.IsValid()) {
        return;
    }
    instance.Stop(stopMode);
    instance.Release();
    // Clears the caller's own variable, so a second stop ends at the IsValid test.
    instance = {};
}

} // namespace Orvane::Battle
