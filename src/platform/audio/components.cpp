/*
 * Connects scene objects to the mixer: an emitter owns one event instance at a time, and a
 * listener lends its transform to the mixer while it is enabled.
 */
#include "platform/audio/components.h"

#include "platform/audio/mixer.h"
#include "platform/scene/transform.h"

namespace Orvane::Audio {

void EventEmitter::ChangeEvent(const EventReference& value) {
    StopWith(StopMode::Immediate);
    event = value;
}

void EventEmitter::Play() {
    // With fading allowed, the old sound may still be heard fading out beside the new one.
    Stop();
    instance = EventInstance::Create(event);
    instance.AttachTo(&GetTransform());
    instance.Start();
}

void EventEmitter::Stop() {
    StopWith(allowFadeOut ? StopMode::AllowFadeOut : StopMode::Immediate);
}

void EventEmitter::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

// The handle is kept, so that a fade-out can still be cut short.
void EventEmitter::StopWith(StopMode mode) {
    instance.Stop(mode);
    instance.Release();
}

void SoundListener::OnEnabled() {
    Mixer::Get().AddListener(&GetTransform());
}

void SoundListener::OnDisabled() {
    Mixer::Get().RemoveListener(&GetTransform());
}

} // namespace Orvane::Audio
