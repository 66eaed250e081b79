/*
 * Plays an event as a list of voices, each one sample with its own volume, pitch and fade. Start
 * begins a voice for the choice that the event's parameter selects. Update then follows the
 * target, crossfades a loop whose choice has changed, passes gain and position to the device and
 * drops voices that have ended. Being stopped and being silent differ: after Stop, voices may go
 * on fading, and Update must run until they are gone. A voice's source has to go back through
 * Silence before the voice is dropped.
 */
#include "platform/audio/playback.h"

#include <algorithm>
#include <span>

#include "platform/audio/mixer.h"
#include "platform/scene/transform.h"

namespace Orvane::Audio {

void NamedValues::Set(std::string_view name, float value) {
    // Entries from count onwards are left over from before a Clear and kept only for their memory,
    // so no search may reach them.
    const auto used = std::span(values).first(count);
    const auto found = std::ranges::find(used, name, [](const auto& entry) -> auto& { return entry.first; });
    if (found != used.end()) {
        found->second = value;
        return;
    }
    if (count < values.size()) {
        values[count].first.assign(name);
        values[count].second = value;
    } else {
        values.emplace_back(name, value);
    }
    ++count;
}

std::optional<float> NamedValues::Find(std::string_view name) const {
    for (const auto& [key, value] : std::span(values).first(count)) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

Playback::Playback(Mixer& mixer, const EventDescription& event, Ref<BusState> bus, bool isOneShot)
    : Loops(event.Loops), mixer(mixer), event(&event), bus(std::move(bus)), isOneShot(isOneShot) {}

void Playback::Reuse(const EventDescription& nextEvent, Ref<BusState> nextBus) {
    Stop(StopMode::Immediate);
    Parameters.Clear();
    Position = {};
    Target = nullptr;
    Loops = nextEvent.Loops;
    IsReleased = false;
    event = &nextEvent;
    bus = std::move(nextBus);
    choice = nullptr;
}

Playback::~Playback() {
    Stop(StopMode::Immediate);
}

void Playback::Start() {
    Stop(StopMode::Immediate);
    playing = true;
    // The sound begins before the next Update, which would be too late to place it.
    if (Target) {
        Position = Target->Position();
    }
    Begin(CurrentChoice(), 1);
}

void Playback::Stop(StopMode mode) {
    playing = false;
    // Update does not advance fades while paused, so a paused playback would never finish one and
    // is cut off instead.
    if (mode == StopMode::AllowFadeOut && !paused) {
        FadeOut();
        return;
    }
    paused = false;
    for (const Voice& voice : voices) {
        Silence(voice);
    }
    voices.clear();
}

void Playback::SetPaused(bool pause) {
    // Only a playing one can be paused, so what is still fading after a Stop cannot be frozen
    // halfway.
    if (!playing || paused == pause) {
        return;
    }
    paused = pause;
    for (const Voice& voice : voices) {
        if (voice.Source) {
            mixer.Device()->SetPaused(voice.Source, paused);
        }
    }
}

void Playback::Update(float deltaTime) {
    if (Target) {
        Position = Target->Position();
    } else if (Target.IsSet() && Loops) {
        // The object it followed is gone. A loop would never end by itself, while other sounds
        // play out where they last were.
        Stop(StopMode::AllowFadeOut);
    }
    if (paused) {
        return;
    }
    // Choices are compared by address. The old voices fade out while the new one rises from 0.
    if (playing && Loops && &CurrentChoice() != choice) {
        FadeOut();
        Begin(CurrentChoice(), 0);
    }

    // With a fade of 0.5 seconds and a frame of 0.02, the step is 0.04, so a full fade takes about
    // 25 frames. Without a fade time, one frame does it.
    const float fadeStep = event->FadeSeconds > 0 ? deltaTime / event->FadeSeconds : 1;
    for (Voice& voice : voices) {
        voice.SecondsLeft -= deltaTime;
        voice.Fade = MoveTowards(voice.Fade, voice.IsFadingOut ? 0 : 1, fadeStep);
        // A loop that found every voice of the device in use keeps asking.
        if (voice.Source || Loops) {
            Sound(voice);
        }
    }
    // Silence is called here because a voice erased without it would keep its source from the idle
    // list for good.
    std::erase_if(voices, [this](const Voice& voice) {
        const bool ended = HasEnded(voice);
        if (ended) {
            Silence(voice);
        }
        return ended;
    });
    // A loop plays on without voices, for example while its choice is silent, since a parameter
    // may yet change that. Anything else ends with its last voice.
    playing = playing && (Loops || !voices.empty());
}

const SampleChoice& Playback::CurrentChoice() const {
    const auto own = Parameters.Find(event->Parameter);
    // A parameter set on the playback hides the global one of that name, and 0 is used when
    // neither is set.
    return event->Choose(own ? *own : mixer.Globals.Find(event->Parameter).value_or(0));
}

void Playback::Begin(const SampleChoice& next, float fade) {
    choice = &next;
    if (const auto* sample = mixer.DrawSample(next)) {
        // Drawn once, as the device and the length must agree on it: at pitch 2, a sample of 3
        // seconds lasts 1.5.
        const float pitch = mixer.Draw(event->Pitch);
        Sound(voices.emplace_back(Voice{.Buffer = sample->Buffer,
                                        .Volume = mixer.Draw(event->Volume),
                                        .Pitch = pitch,
                                        .SecondsLeft = sample->Seconds / pitch,
                                        .Fade = fade}));
    }
}

void Playback::FadeOut() {
    for (Voice& voice : voices) {
        voice.IsFadingOut = true;
    }
}

void Playback::Sound(Voice& voice) {
    Output* output = mixer.Device();
    const bool isNew = !voice.Source;
    if (isNew && output && voice.Buffer) {
        voice.Source = output->Acquire(voice.Buffer, Loops, voice.Pitch, event->Range ? &*event->Range : nullptr);
    }
    if (!voice.Source) {
        return;
    }
    output->Place(voice.Source, voice.Volume * voice.Fade * bus->Gain(), event->Range ? Position : Vector3());
    // Started only after Place, or it would first be heard with the gain and position of the
    // source's previous user.
    if (isNew) {
        output->SetPaused(voice.Source, false);
    }
}

bool Playback::HasEnded(const Voice& voice) const {
    // This is the only way a loop's voice ends by itself. Others also end when the device says so
    // or, without a source, when their time has run out.
    if (voice.IsFadingOut && voice.Fade <= 0) {
        return true;
    }
    return !Loops && (voice.Source ? mixer.Device()->HasEnded(voice.Source) : voice.SecondsLeft <= 0);
}

void Playback::Silence(const Voice& voice) {
    if (voice.Source) {
        mixer.Device()->Release(voice.Source);
    }
}

} // namespace Orvane::Audio
