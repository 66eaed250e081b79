/*
 * Turns the outline text of a bank into buses and event descriptions. Each bus line fills a
 * description with defaults, every event under it starts from a copy, and the event's own options
 * then override that copy. Choose later picks among the sample lists read here.
 */
#include "platform/audio/bank.h"

#include <algorithm>

#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/strings.h"

namespace Orvane::Audio {

namespace {

// Those of a bus line are the defaults of the events under it.
void ReadOptions(Outline& line, EventDescription& event) {
    if (const auto volume = line.Option("volume")) {
        event.Volume = NumberRange::Parse(*volume);
    }
    if (const auto pitch = line.Option("pitch")) {
        event.Pitch = NumberRange::Parse(*pitch);
    }
    if (const auto range = line.Option("range")) {
        event.Range = NumberRange::Parse(*range);
    }
    // Comes after the range, so it removes one inherited from the bus and also one on the same
    // line.
    if (line.Flag("flat")) {
        event.Range.reset();
    }
    // An event can add looping but cannot switch off that of its bus.
    event.Loops |= line.Flag("loop");
    event.FadeSeconds = line.NumberOption("fade", event.FadeSeconds);
    event.MaxInstances = RoundToInt(line.NumberOption("limit", static_cast<float>(event.MaxInstances)));

    // Checks the merged values after rounding: a limit of 0.4 becomes 0 and is refused.
    if (Min(event.Pitch.Min, event.Pitch.Max) <= 0 || event.MaxInstances < 1) {
        throw FormatException("pitch and limit are above 0");
    }
    if (event.Range && (event.Range->Min < 0 || event.Range->Max <= event.Range->Min)) {
        throw FormatException("a range is NEAR..FAR");
    }
}

std::vector<std::string> ReadSamples(Outline& line, const std::string& folder) {
    auto samples = line.Rest();
    for (std::string& sample : samples) {
        sample.insert(0, folder);
    }
    return samples;
}

EventDescription ReadEvent(Outline& line, EventDescription event, const std::string& folder) {
    event.Name = line.Next("the event's name");
    event.Id = EventReference::Parse(line.Option("id").value_or(event.Name));
    event.Parameter = line.Option("by").value_or("");
    ReadOptions(line, event);
    // Goes in first and without a value, so Choices is never empty and Choose has its fallback at
    // the front.
    event.Choices.push_back({std::nullopt, ReadSamples(line, folder)});
    line.ReadChildren([&](Outline& choice) {
        if (event.Parameter.empty()) {
            throw FormatException("a choice needs by=PARAMETER on its event");
        }
        const int value = ParseNumber<int>(choice.Next("a value"));
        event.Choices.push_back({value, ReadSamples(choice, folder)});
    });
    return event;
}

} // namespace

// Rounds first, so 1.6 selects the choice for 2. If two choices have the same value, the earlier
// one wins. Needs at least one choice.
const SampleChoice& EventDescription::Choose(float parameterValue) const {
    const auto found = std::ranges::find(Choices, std::optional(RoundToInt(parameterValue)), &SampleChoice::When);
    return found == Choices.end() ? Choices.front() : *found;
}

Ref<Bank> Bank::Parse(std::string_view text, std::string_view path) {
    const auto bank = MakeRef<Bank>();
    // Keeps the slash: "audio/ui.txt" gives "audio/". Without a slash, npos + 1 wraps to 0 and the
    // folder is empty.
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    Outline::Parse(text, path).ReadChildren([&](Outline& line) {
        if (!line.Accept("bus")) {
            throw FormatException("expected 'bus'");
        }
        EventDescription defaults;
        defaults.BusPath = bank->BusPaths.emplace_back("bus:/" + line.Next("the bus's name"));
        ReadOptions(line, defaults);
        line.ReadChildren([&](Outline& child) {
            auto event = ReadEvent(child, defaults, folder);
            // Compared across all buses of the bank. Two events may share a name if their ids
            // differ.
            if (std::ranges::count(bank->Events, event.Id, &EventDescription::Id) > 0) {
                throw FormatException("another event has the id of '{0}'", event.Name);
            }
            bank->Events.push_back(std::move(event));
        });
    });
    return bank;
}

} // namespace Orvane::Audio
