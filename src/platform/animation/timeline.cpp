/*
 * Reads a timeline from an outline, line by line. Groups nest in the text but lie in one flat
 * list, where each knows its parent by index. While reading, the duration grows to the latest
 * marker, clip end or last key. Only when all is read does a given length replace it and are the
 * markers sorted.
 */
#include "platform/animation/timeline.h"

#include "platform/base/collections/sort.h"
#include "platform/base/exception.h"

namespace Orvane::Animation {

Ref<Timeline> Timeline::Parse(std::string_view text, std::string_view source) {
    const auto timeline = MakeRef<Timeline>();
    timeline->name = source;
    timeline->groups.emplace_back();
    Outline body = Outline::Parse(text, source);
    timeline->ReadGroup(body, 0);
    // A given length wins even when it is shorter: keys up to 3 and a length of 2 make 2.
    timeline->duration = timeline->givenDuration.value_or(timeline->duration);
    // Stable, so that markers of the same time keep their order in the text.
    StableSortBy(timeline->markers, [](const Marker& marker) { return marker.Event.Time; });
    return timeline;
}

void Timeline::ReadGroup(Outline& body, int group) {
    body.ReadChildren([&](Outline& line) { ReadLine(line, group); });
}

void Timeline::ReadLine(Outline& line, int group) {
    const bool isSignal = line.Accept("signal");
    if (isSignal || line.Accept("call")) {
        markers.push_back({ClipEvent::Read(line), group, isSignal});
        duration = Max(duration, markers.back().Event.Time);
    } else if (line.Accept("length")) {
        givenDuration = Max(NumberOfWord(line.Next("a length")), 0);
    } else if (line.Accept("loop")) {
        looping = true;
    } else if (line.Accept("group")) {
        Group& added = groups.emplace_back();
        added.Parent = group;
        added.IsMuted = line.Flag("muted");
        added.Name = line.Next("the group's name");
        // Groups inside this one may make the list grow and move, so the reference is not used
        // after this call, and the group is passed on by its index.
        ReadGroup(line, static_cast<int>(groups.size()) - 1);
    } else if (line.Accept("track")) {
        CustomTrackEntry& track = groups[group].CustomTracks.emplace_back();
        track.TypeName = line.Next("a class");
        track.Path = line.Next("an object");
        do {
            const NumberRange clip = track.Clips.emplace_back(NumberRange::Parse(line.Next("START..END")));
            // "1..3" passes and stretches the duration to at least 3; "2..2" is refused because it
            // has no length.
            if (clip.Min < 0 || clip.Max <= clip.Min) {
                throw FormatException("a clip of a track is START..END");
            }
            duration = Max(duration, clip.Max);
        } while (line.HasWords());
    } else {
        // Any other line is a channel. Its last key counts as its end, so the channel needs at
        // least one key.
        duration = Max(duration, groups[group].Channels.emplace_back(Channel::Read(line)).Keys.back().Time);
    }
}

} // namespace Orvane::Animation
