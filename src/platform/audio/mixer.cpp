/*
 * Keeps the playbacks, samples, buses and listeners of the process, and advances the playbacks in
 * the LateUpdate phase. Create adds a playback to the list, Start moves it to the end, and Update
 * drops it once it is over, so the first match for an event is the one started longest ago.
 * One-shots that are over become spares, which CreateOneShot takes before it allocates. Samples
 * are loaded when first drawn and stay until Open changes the device.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/content/catalog.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/transform.h"

namespace Orvane::Audio {

namespace {

constexpr std::string_view MasterBus = "bus:/";
// More one-shots than this that ended at once are let go rather than kept.
constexpr std::size_t MostSpareOneShots = 256;

auto IsPlaying(const EventReference& event) {
    return [event](const Ref<Playback>& playback) { return playback->IsPlaying() && playback->Event().Id == event; };
}

} // namespace

Mixer::Mixer() {
    FrameLoop::Subscribe(Phase::LateUpdate, {this, &Mixer::Update});
}

Mixer& Mixer::Get() {
    return ProcessState::Get<Mixer>();
}

bool Mixer::Open(std::unique_ptr<Output> (*openDevice)()) {
    // Voices are given back to the device they came from, so this has to happen while the old one
    // still exists.
    for (const auto& playback : playbacks) {
        playback->Stop(StopMode::Immediate);
    }
    // The buffer numbers belong to the old device. Samples that failed to load are forgotten too
    // and get another try.
    samples.clear();
    // The old device must go before the new one opens. Assignment alone would destroy it
    // afterwards, and its destructor would then clear the context that the new one had just made
    // current.
    output.reset();
    output = openDevice();
    return output != nullptr;
}

void Mixer::Add(const Bank& bank) {
    for (const std::string& path : bank.BusPaths) {
        AddBus(path);
    }
    for (const EventDescription& event : bank.Events) {
        // The first description of an id stays. Playbacks point at it, so it must not be replaced
        // or removed while they live.
        events.try_emplace(event.Id, event);
    }
}

Ref<BusState> Mixer::AddBus(std::string_view path) {
    if (auto known = FindBus(path)) {
        return known;
    }
    const auto bus = MakeRef<BusState>();
    if (path != MasterBus) {
        // Parents are made first, by cutting at the last slash but never into the master path:
        // bus:/Music/Drums needs bus:/Music, which needs bus:/.
        bus->Parent = AddBus(path.substr(0, std::max(path.rfind('/'), MasterBus.size())));
    }
    buses.emplace(path, bus);
    return bus;
}

Ref<BusState> Mixer::FindBus(std::string_view path) const {
    const auto found = buses.find(path);
    return found == buses.end() ? nullptr : found->second;
}

Ref<Playback> Mixer::Create(const EventReference& event) {
    const auto found = events.find(event);
    if (found == events.end()) {
        return nullptr;
    }
    return playbacks.emplace_back(MakeRef<Playback>(*this, found->second, FindBus(found->second.BusPath), false));
}

Ref<Playback> Mixer::CreateOneShot(const EventReference& event) {
    const auto found = events.find(event);
    if (found == events.end()) {
        return nullptr;
    }
    const EventDescription& description = found->second;
    if (spareOneShots.empty()) {
        return playbacks.emplace_back(MakeRef<Playback>(*this, description, FindBus(description.BusPath), true));
    }
    Ref<Playback>& playback = playbacks.emplace_back(std::move(spareOneShots.back()));
    spareOneShots.pop_back();
    playback->Reuse(description, FindBus(description.BusPath));
    return playback;
}

void Mixer::Start(Playback& playback) {
    // Stopped before the count, so that a restarted playback does not take up a place under its
    // own limit.
    playback.Stop(StopMode::Immediate);
    const EventDescription& event = playback.Event();
    // With a limit of 3 and 3 playing, the oldest is told to stop and no longer counts, so the new
    // one is the third again. Four may be heard until the fade is over.
    if (CountPlaying(event.Id) >= event.MaxInstances) {
        (*std::ranges::find_if(playbacks, IsPlaying(event.Id)))->Stop(StopMode::AllowFadeOut);
    }
    const auto place = std::ranges::find(playbacks, &playback, &Ref<Playback>::Get);
    // Moves the playback to the end and the later ones forward, which keeps the list in starting
    // order: A, B, C becomes B, C, A when A starts. The playback must still be in the list.
    std::rotate(place, place + 1, playbacks.end());
    // The listener may have moved since the last update, and the new sound is heard before the
    // next one.
    PlaceListener();
    playback.Start();
}

int Mixer::CountPlaying(const EventReference& event) const {
    return static_cast<int>(std::ranges::count_if(playbacks, IsPlaying(event)));
}

const Mixer::Sample* Mixer::DrawSample(const SampleChoice& choice) {
    if (choice.Samples.empty()) {
        return nullptr;
    }
    const std::string& path = choice.Samples[random.Next(static_cast<int>(choice.Samples.size()))];
    // The entry exists before the load is tried. If that throws, it stays empty, and the file is
    // not read again until the device changes.
    const auto [entry, isNew] = samples.try_emplace(path);
    auto& sample = entry->second;
    if (isNew) {
        Log::Guarded([&] {
            const AssetFile& file = Catalog::Get().Require(AssetReference::Parse(path), ".wav");
            const Wave wave = Wave::Decode(file.Read(), file.Path);
            // Without a device the buffer is 0, but the length is kept so that playbacks still end
            // on time.
            sample = Sample{output ? output->Upload(wave) : 0, wave.Seconds()};
        });
    }
    return sample ? &*sample : nullptr;
}

void Mixer::AddListener(const Handle<Transform>& listener) {
    listeners.push_back(listener);
}

void Mixer::RemoveListener(const Handle<Transform>& listener) {
    std::erase(listeners, listener);
}

void Mixer::Update() {
    PlaceListener();
    for (const auto& playback : playbacks) {
        playback->Update(Clock::UnscaledDeltaTime());
    }
    SetAsideWhatIsOver();
}

// Keeps the order of those left. A one-shot that nobody else holds goes to the spares.
void Mixer::SetAsideWhatIsOver() {
    auto kept = playbacks.begin();
    for (auto& playback : playbacks) {
        if (!playback->IsOver()) {
            *kept++ = std::move(playback);
        } else if (playback->IsOneShot() && playback->ReferenceCount() == 1 &&
                   spareOneShots.size() < MostSpareOneShots) {
            // One that is still held elsewhere, or for which there is no room, just leaves the
            // list with the erase below.
            spareOneShots.push_back(std::move(playback));
        }
    }
    playbacks.erase(kept, playbacks.end());
}

// Without a listener, sound is heard from where the last one was, and at first from the origin.
void Mixer::PlaceListener() {
    if (output && !listeners.empty() && listeners.back()) {
        output->PlaceListener(listeners.back()->Position(), listeners.back()->Rotation());
    }
}

} // namespace Orvane::Audio
