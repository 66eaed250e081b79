#pragma once

#include <span>
#include <string_view>

#include "core/container/object_component.h"
#include "platform/audio/audio.h"
#include "platform/audio/event_reference.h"

namespace Orvane {
class Transform;
}

namespace Orvane::UI {

// The base of every component that makes a sound. Whether the client makes sound is read once, when the component
// first has its inputs; while it does not, nothing plays and no instance is made. A component owns the instances that
// it keeps in its fields: it stops and releases them itself.
class BaseSoundController : public ObjectComponent {
public:
    void Init() override;

    static bool IsSoundRefValid(const Audio::EventReference& eventRef);

    // Once, where the component is now.
    void Play(const Audio::EventReference& eventRef);
    void PlayWithParam(const Audio::EventReference& eventRef, std::string_view name, float value);
    // Once, following the component's object.
    void PlayAttached(const Audio::EventReference& eventRef);
    void PlayAttachedWithParam(const Audio::EventReference& eventRef, std::string_view name, float value);
    void PlayAttachedWithParams(const Audio::EventReference& eventRef,
                                std::span<const Audio::ParameterValue> parameters);

    // In place of the instance that the field holds, which stops at once; an event that the banks lack leaves it
    // playing.
    void StartSoundEvent(Audio::EventInstance& instance, const Audio::EventReference& eventRef);
    void StartSoundEventWithParam(Audio::EventInstance& instance, const Audio::EventReference& eventRef,
                                  std::string_view name, float value);
    void StartSoundEvent(Audio::EventInstance& instance, const Audio::EventReference& eventRef,
                         const Handle<Transform>& target);
    // A new instance that follows the component's object; none when nothing was started.
    Audio::EventInstance StartSoundEventWithParam(const Audio::EventReference& eventRef, std::string_view name,
                                                  float value);
    Audio::EventInstance StartSoundEventWithParams(const Audio::EventReference& eventRef,
                                                   std::span<const Audio::ParameterValue> parameters);
    void StopSoundEvent(Audio::EventInstance& instance, Audio::StopMode stopMode);
    void SetParameter(const Audio::EventInstance& instance, std::string_view name, float value);
    void ReleaseSoundEvent(Audio::EventInstance& instance);

protected:
    bool IsSoundEnabled() const { return isSoundEnable; }

private:
    bool CanStart(const Audio::EventReference& eventRef) const { return isSoundEnable && IsSoundRefValid(eventRef); }
    bool CanPlay(const Audio::EventReference& eventRef) const { return isSoundEnable && !eventRef.IsNull(); }
    Audio::EventInstance Create(const Audio::EventReference& eventRef, const Handle<Transform>& target,
                                std::span<const Audio::ParameterValue> parameters) const;

    bool isSoundEnable = false;
};

} // namespace Orvane::UI
