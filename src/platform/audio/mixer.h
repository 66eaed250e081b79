#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/audio/output.h"
#include "platform/audio/playback.h"
#include "platform/base/random/random.h"

namespace Orvane::Audio {

// The process's banks, samples and instances, behind the functions of audio.h. It runs after the frame's late updates.
class Mixer final : public Object {
public:
    struct Sample {
        unsigned Buffer = 0;
        float Seconds = 0;
    };

    Mixer();
    static Mixer& Get();

    // Whatever is playing stops.
    bool Open(std::unique_ptr<Output> (*openDevice)());
    Output* Device() const { return output.get(); }

    void Add(const Bank& bank);
    bool HasEvent(const EventReference& event) const { return events.contains(event); }
    Ref<BusState> FindBus(std::string_view path) const;

    // Null for an unknown event. A one-shot takes one that is over when there is one, so that a sound played every
    // frame allocates nothing once as many have played together as ever will.
    Ref<Playback> Create(const EventReference& event);
    Ref<Playback> CreateOneShot(const EventReference& event);
    void Start(Playback& playback);
    int CountPlaying(const EventReference& event) const;

    // Null when the choice is silent or the sample that was drawn is damaged.
    const Sample* DrawSample(const SampleChoice& choice);
    float Draw(const NumberRange& range) { return range.At(random.NextFloat()); }

    // The latest that is left hears.
    void AddListener(const Handle<Transform>& listener);
    void RemoveListener(const Handle<Transform>& listener);

    NamedValues Globals;
    bool IsSoundEnable = false;

private:
    void Update();
    void SetAsideWhatIsOver();
    void PlaceListener();
    Ref<BusState> AddBus(std::string_view path);

    std::unique_ptr<Output> output;
    std::unordered_map<EventReference, EventDescription> events;
    std::map<std::string, Ref<BusState>, std::less<>> buses;
    std::unordered_map<std::string, std::optional<Sample>> samples;
    std::vector<Handle<Transform>> listeners;
    // Its own, so that sound does not change what the game draws.
    Random random{1};
    // Last, as they use the rest when they go. In the order they were started.
    std::vector<Ref<Playback>> playbacks;
    // One-shots that are over, for the next ones; silent, and as many as were ever over in one frame, up to a limit.
    std::vector<Ref<Playback>> spareOneShots;
};

} // namespace Orvane::Audio
