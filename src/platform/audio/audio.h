#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/event_reference.h"
#include "platform/base/math/vector.h"
#include "platform/base/object.h"

namespace Orvane {
class Transform;
}

// Playing sound events. Nothing here fails: an unknown event, a stale instance and a bus that was not found do nothing.
// Until a device is opened, and without a sound card, events take their time in silence.
namespace Orvane::Audio {

class Playback;
struct Bank;
struct BusState;

enum class StopMode : int { AllowFadeOut = 0, Immediate = 1 };

struct ParameterValue {
    std::string_view Name;
    float Value = 0;
};

// One playing or stopped instance of an event. Copies are the same instance; the default one is none.
class EventInstance {
public:
    EventInstance() = default;

    // Not started yet. It lasts until it has been released and has stopped.
    static EventInstance Create(const EventReference& event);

    bool IsValid() const { return static_cast<bool>(playback); }
    // Also while paused, but not while it fades out.
    bool IsPlaying() const;
    bool IsPaused() const;

    // From the beginning, if it was playing.
    void Start() const;
    void Stop(StopMode mode) const;
    void SetPaused(bool paused) const;
    void Release() const;

    // A loop changes its sample when the parameter selects another; other events read it when they start.
    void SetParameter(std::string_view name, float value) const;
    void SetPosition(const Vector3& position) const;
    // When the target dies, a loop fades out and any other sound plays on where it was.
    void AttachTo(const Handle<Transform>& target) const;

    bool operator==(const EventInstance&) const = default;

private:
    explicit EventInstance(Handle<Playback> playback) : playback(std::move(playback)) {}

    Handle<Playback> playback;
};

// Scales every event on it and on the buses under it.
class Bus {
public:
    Bus() = default;

    // "bus:/Music"; not valid until a bank that has the bus is loaded.
    static Bus Find(std::string_view path);

    bool IsValid() const { return static_cast<bool>(state); }
    float Volume() const;
    void SetVolume(float volume) const;
    bool IsMuted() const;
    void SetMute(bool muted) const;

private:
    explicit Bus(Handle<BusState> state) : state(std::move(state)) {}

    Handle<BusState> state;
};

// Whether the client makes sound at all. It is kept here for the code that plays sounds, which checks it.
bool IsSoundEnable();
void SetSoundEnable(bool enable);

// False when there is no sound card.
bool OpenSoundCard();
// In place of a sound card: a device that mixes only when it is read.
void OpenLoopback();
// The next stretch of the loopback device's output, as interleaved stereo.
std::vector<float> ReadLoopback(float seconds);

// Samples are read when they are first played. An event that is loaded already stays as it is. The bank need not be
// kept.
void LoadBank(const Bank& bank);
bool HasEvent(const EventReference& event);

// These play to their end and need no owner; a looping event plays once.
void PlayOneShot(const EventReference& event, const Vector3& position = {},
                 std::span<const ParameterValue> parameters = {});
void PlayOneShot(const EventReference& event, const Handle<Transform>& follow,
                 std::span<const ParameterValue> parameters = {});

// Read by every instance that has no value of its own. One that was never set is 0.
void SetGlobalParameter(std::string_view name, float value);
float GetGlobalParameter(std::string_view name);

// How many instances of the event are playing.
int CountPlaying(const EventReference& event);

} // namespace Orvane::Audio
