#pragma once

#include <string_view>

#include "core/container/object_component.h"
#include "platform/audio/audio.h"
#include "platform/audio/event_reference.h"

namespace Orvane::Battle {

// The base of the components that play sounds for what happens to the player or on screen. Whether the client makes
// sound is read once, when it starts; while it does not, nothing plays and no instance is made.
class BaseSoundController : public ObjectComponent {
protected:
    void Init() override { isSoundEnabled = Audio::IsSoundEnable(); }

    // Once, where the component is.
    void Play(const Audio::EventReference& eventRef);
    // An instance attached to the component's object; none when nothing was started.
    Audio::EventInstance StartSoundEventWithParam(const Audio::EventReference& eventRef, std::string_view parameterName,
                                                  float parameterValue);
    static void StopSoundEvent(Audio::EventInstance& instance, Audio::StopMode stopMode);

private:
    bool isSoundEnabled = false;
};

} // namespace Orvane::Battle
