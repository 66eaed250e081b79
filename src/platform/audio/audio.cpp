/*
 * Puts value-like handles and free functions in front of the one Mixer, which creates and starts
 * the playbacks. EventInstance and Bus hold only a Handle and test it before each use, so calls on
 * an empty one fall through. Their setters are const because they change the shared playback or
 * bus and not the handle.
 */
#include "platform/audio/audio.h"

#include "platform/audio/mixer.h"
#include "platform/base/exception.h"

namespace Orvane::Audio {

namespace {

void PlayOnce(const EventReference& event, const Vector3& position, const Handle<Transform>& follow,
              std::span<const ParameterValue> parameters) {
    const auto playback = Mixer::Get().CreateOneShot(event);
    if (!playback) {
        return;
    }
    // Set before Start, because an event that does not loop reads its parameters when it starts.
    for (const auto& [name, value] : parameters) {
        playback->Parameters.Set(name, value);
    }
    playback->Position = position;
    playback->Target = follow;
    playback->Loops = false;
    // Released before it starts, as nobody gets a handle to do it later; it goes once it has
    // stopped.
    playback->IsReleased = true;
    Mixer::Get().Start(*playback);
}

} // namespace

EventInstance EventInstance::Create(const EventReference& event) {
    return EventInstance(Mixer::Get().Create(event));
}

bool EventInstance::IsPlaying() const {
    return playback && playback->IsPlaying();
}

bool EventInstance::IsPaused() const {
    return playback && playback->IsPaused();
}

void EventInstance::Start() const {
    if (playback) {
        Mixer::Get().Start(*playback);
    }
}

void EventInstance::Stop(StopMode mode) const {
    if (playback) {
        playback->Stop(mode);
    }
}

void EventInstance::SetPaused(bool paused) const {
    if (playback) {
        playback->SetPaused(paused);
    }
}

// Only marks the playback: one that is playing goes on until it stops.
void EventInstance::Release() const {
    if (playback) {
        playback->IsReleased = true;
    }
}

void EventInstance::SetParameter(std::string_view name, float value) const {
    if (playback) {
        playback->Parameters.Set(name, value);
    }
}

void EventInstance::SetPosition(const Vector3& position) const {
    if (playback) {
        playback->Position = position;
        // Without this the playback would still have a target to follow besides its new place.
        playback->Target = nullptr;
    }
}

void EventInstance::AttachTo(const Handle<Transform>& target) const {
    if (playback) {
        playback->Target = target;
    }
}

Bus Bus::Find(std::string_view path) {
    return Bus(Mixer::Get().FindBus(path));
}

// An invalid bus reads as 0, just like a silenced one; IsValid tells them apart.
float Bus::Volume() const {
    return state ? state->Volume : 0;
}

void Bus::SetVolume(float volume) const {
    if (state) {
        state->Volume = volume;
    }
}

bool Bus::IsMuted() const {
    return state && state->IsMuted;
}

// Kept apart from the volume, so unmuting brings back the volume that was set.
void Bus::SetMute(bool muted) const {
    if (state) {
        state->IsMuted = muted;
    }
}

bool IsSoundEnable() {
    return Mixer::Get().IsSoundEnable;
}

void SetSoundEnable(bool enable) {
    Mixer::Get().IsSoundEnable = enable;
}

bool OpenSoundCard() {
    return Mixer::Get().Open(Output::OpenSoundCard);
}

void OpenLoopback() {
    if (!Mixer::Get().Open(Output::OpenLoopback)) {
        throw NotSupportedException("The sound library has no loopback device");
    }
}

std::vector<float> ReadLoopback(float seconds) {
    Output* output = Mixer::Get().Device();
    if (!output) {
        throw InvalidOperationException("The loopback device is not open");
    }
    // Frames are rounded before they are doubled for stereo, so the count is even and no left
    // sample lacks its right one. Half a second gives as many floats as LoopbackRate.
    std::vector<float> samples(2 * RoundToInt<std::size_t>(seconds * Output::LoopbackRate));
    output->Mix(samples);
    return samples;
}

void LoadBank(const Bank& bank) {
    Mixer::Get().Add(bank);
}

bool HasEvent(const EventReference& event) {
    return Mixer::Get().HasEvent(event);
}

void PlayOneShot(const EventReference& event, const Vector3& position, std::span<const ParameterValue> parameters) {
    PlayOnce(event, position, nullptr, parameters);
}

void PlayOneShot(const EventReference& event, const Handle<Transform>& follow,
                 std::span<const ParameterValue> parameters) {
    // A target that is gone makes no sound at all, rather than one at the origin.
    if (follow) {
        PlayOnce(event, {}, follow, parameters);
    }
}

void SetGlobalParameter(std::string_view name, float value) {
    Mixer::Get().Globals.Set(name, value);
}

float GetGlobalParameter(std::string_view name) {
    return Mixer::Get().Globals.Find(name).value_or(0);
}

int CountPlaying(const EventReference& event) {
    return Mixer::Get().CountPlaying(event);
}

} // namespace Orvane::Audio
