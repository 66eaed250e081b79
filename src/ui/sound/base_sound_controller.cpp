/*
 * Plays sound events for a UI object in two ways. The Play methods fire one-shots and keep
 * nothing, while the StartSoundEvent methods go through Create and leave an instance with the
 * caller, who later passes it to StopSoundEvent or ReleaseSoundEvent. An instance is configured
 * before it starts, and one that is replaced is stopped and released first, so a caller's variable
 * holds one running sound at a time.
 */
#include "ui/sound/base_sound_controller.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::UI {

void BaseSoundController::Init() {
    // The setting is copied here, and StopSoundEvent goes by the copy, so a later change counts
    // only after another Init.
    isSoundEnable = Audio::IsSoundEnable();
}

bool BaseSoundController::IsSoundRefValid(const Audio::EventReference& eventRef) {
    // The null test comes first, so HasEvent is asked only about a reference that is set.
    return !eventRef.IsNull() && Audio::HasEvent(eventRef);
}

void BaseSoundController::Play(const Audio::EventReference& eventRef) {
    if (CanPlay(eventRef)) {
        // This passes the position of the moment, so the sound stays there if the object moves;
        // the attached variants pass the transform itself.
        Audio::PlayOneShot(eventRef, GetTransform().Position());
    }
}

void BaseSoundController::PlayWithParam(const Audio::EventReference& eventRef, std::string_view name, float value) {
    if (CanPlay(eventRef)) {
        const Audio::ParameterValue parameter{name, value};
        // The span covers a single local value, which lives until the call returns.
        Audio::PlayOneShot(eventRef, GetTransform().Position(), {&parameter, 1});
    }
}

void BaseSoundController::PlayAttached(const Audio::EventReference& eventRef) {
    PlayAttachedWithParams(eventRef, {});
}

void BaseSoundController::PlayAttachedWithParam(const Audio::EventReference& eventRef, std::string_view name,
                                                float value) {
    const Audio::ParameterValue parameter{name, value};
    PlayAttachedWithParams(eventRef, {&parameter, 1});
}

void BaseSoundController::PlayAttachedWithParams(const Audio::EventReference& eventRef,
                                                 std::span<const Audio::ParameterValue> parameters) {
    if (CanPlay(eventRef)) {
        Audio::PlayOneShot(eventRef, Handle<Transform>(&GetTransform()), parameters);
    }
}

Audio::EventInstance BaseSoundController::Create(const Audio::EventReference& eventRef, const Handle<Transform>& target,
                                                 std::span<const Audio::ParameterValue> parameters) const {
    const Audio::EventInstance instance = Audio::EventInstance::Create(eventRef);
    // The target and the parameters are set before Start, so the sound begins with them instead of
    // changing just after.
    instance.AttachTo(target);
    for (const Audio::ParameterValue& parameter : parameters) {
        instance.SetParameter(parameter.Name, parameter.Value);
    }
    instance.Start();
    return instance;
}

void BaseSoundController::StartSoundEvent(Audio::EventInstance& instance, const Audio::EventReference& eventRef) {
    StartSoundEvent(instance, eventRef, Handle<Transform>(&GetTransform()));
}

void BaseSoundController::StartSoundEventWithParam(Audio::EventInstance& instance,
                                                   const Audio::EventReference& eventRef, std::string_view name,
                                                   float value) {
    // Tested before the old instance is touched: if the new event cannot start, the old one plays
    // on and the caller keeps it.
    if (!CanStart(eventRef)) {
        return;
    }
    // The one it replaces is let go too: nobody could stop it afterwards.
    instance.Stop(Audio::StopMode::Immediate);
    instance.Release();
    const Audio::ParameterValue parameter{name, value};
    instance = Create(eventRef, Handle<Transform>(&GetTransform()), {&parameter, 1});
}

void BaseSoundController::StartSoundEvent(Audio::EventInstance& instance, const Audio::EventReference& eventRef,
                                          const Handle<Transform>& target) {
    if (!CanStart(eventRef)) {
        return;
    }
    instance.Stop(Audio::StopMode::Immediate);
    instance.Release();
    // The new instance goes into the caller's variable, which is how the next call finds the sound
    // to stop.
    instance = Create(eventRef, target, {});
}

Audio::EventInstance BaseSoundController::StartSoundEventWithParam(const Audio::EventReference& eventRef,
                                                                   std::string_view name, float value) {
    const Audio::ParameterValue parameter{name, value};
    return StartSoundEventWithParams(eventRef, {&parameter, 1});
}

Audio::EventInstance BaseSoundController::StartSoundEventWithParams(const Audio::EventReference& eventRef,
                                                                    std::span<const Audio::ParameterValue> parameters) {
    if (!CanStart(eventRef)) {
        // The caller gets an empty instance when nothing was started.
        return {};
    }
    return Create(eventRef, Handle<Transform>(&GetTransform()), parameters);
}

void BaseSoundController::StopSoundEvent(Audio::EventInstance& instance, Audio::StopMode stopMode) {
    // With sound off this returns early and leaves the caller's instance as it was.
    if (!isSoundEnable) {
        return;
    }
    // Stopping needs the instance, so it comes before the release that empties it.
    instance.Stop(stopMode);
    ReleaseSoundEvent(instance);
}

void BaseSoundController::SetParameter(const Audio::EventInstance& instance, std::string_view name, float value) {
    instance.SetParameter(name, value);
}

void BaseSoundController::ReleaseSoundEvent(Audio::EventInstance& instance) {
    instance.Release();
    // Emptying the caller's variable keeps it from referring to an instance that has been let go.
    instance = {};
}

} // namespace Orvane::UI
