#pragma once

#include <optional>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/bank.h"

namespace Orvane::Audio {

class Mixer;

// Names keep their room when cleared, so that a list used again for names of the same lengths allocates nothing.
class NamedValues {
public:
    void Set(std::string_view name, float value);
    std::optional<float> Find(std::string_view name) const;
    void Clear() { count = 0; }

private:
    std::vector<std::pair<std::string, float>> values;
    std::size_t count = 0;
};

struct BusState final : Object {
    float Gain() const { return IsMuted ? 0 : Volume * (Parent ? Parent->Gain() : 1); }

    Ref<BusState> Parent;
    float Volume = 1;
    bool IsMuted = false;
};

// What an EventInstance is a handle to. A one-shot is never handed out, so once over the mixer may use it again.
class Playback final : public Object {
public:
    Playback(Mixer& mixer, const EventDescription& event, Ref<BusState> bus, bool isOneShot);
    ~Playback() override;

    // As if it were new, keeping the room of its lists. Only for a one-shot that is over.
    void Reuse(const EventDescription& nextEvent, Ref<BusState> nextBus);

    void Start();
    void Stop(StopMode mode);
    void SetPaused(bool pause);
    void Update(float deltaTime);

    const EventDescription& Event() const { return *event; }
    bool IsOneShot() const { return isOneShot; }
    bool IsPlaying() const { return playing; }
    bool IsPaused() const { return paused; }
    bool IsOver() const { return IsReleased && !playing && voices.empty(); }

    NamedValues Parameters;
    Vector3 Position;
    Handle<Transform> Target;
    bool Loops = false;
    bool IsReleased = false;

private:
    // One sample on its way. Without a voice of the device it is only counted down.
    struct Voice {
        unsigned Buffer = 0;
        unsigned Source = 0;
        float Volume = 1;
        float Pitch = 1;
        float SecondsLeft = 0;
        float Fade = 1;
        bool IsFadingOut = false;
    };

    const SampleChoice& CurrentChoice() const;
    void Begin(const SampleChoice& next, float fade);
    void FadeOut();
    void Sound(Voice& voice);
    bool HasEnded(const Voice& voice) const;
    void Silence(const Voice& voice);

    Mixer& mixer;
    const EventDescription* event;
    Ref<BusState> bus;
    bool isOneShot;
    const SampleChoice* choice = nullptr;
    std::vector<Voice> voices;
    bool playing = false;
    bool paused = false;
};

} // namespace Orvane::Audio
