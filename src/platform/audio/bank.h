#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/event_reference.h"
#include "platform/base/outline.h"
#include "platform/content/asset.h"

namespace Orvane::Audio {

// The samples from which one is drawn. With none, the event is silent.
struct SampleChoice {
    // The value of the event's parameter that selects this choice.
    std::optional<int> When;
    std::vector<std::string> Samples;
};

struct EventDescription {
    const SampleChoice& Choose(float parameterValue) const;

    std::string Name;
    EventReference Id;
    std::string BusPath;
    std::string Parameter;
    std::vector<SampleChoice> Choices; // the first serves for the values that select no other
    NumberRange Volume = 1;
    NumberRange Pitch = 1;
    // Makes the event three-dimensional.
    std::optional<NumberRange> Range;
    bool Loops = false;
    float FadeSeconds = 0.15f;
    // Starting one more than this stops the oldest.
    int MaxInstances = 8;
};

// Events and the buses they sound on, as a text describes them; see docs/audio.md.
struct Bank final : Asset {
    // `path` is its place in the content; its samples are named from the same folder.
    static Ref<Bank> Parse(std::string_view text, std::string_view path);

    std::vector<std::string> BusPaths;
    std::vector<EventDescription> Events;
};

} // namespace Orvane::Audio
