#pragma once

#include <string>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/base/outline.h"
#include "platform/content/asset.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::Animation {

// A kind of track that is written in code. Register it; a timeline names it by class, and each player makes its own.
class CustomTrack : public virtual Object {
public:
    // Once, with the object that the track names.
    virtual void Bind(SceneObject& target) = 0;
    // For each clip of the track, when the player starts playing or evaluating after a stop.
    virtual void OnClipPrepared(float /*duration*/) {}
    // In each frame within a clip, with the time since its start; and with its duration once playing has passed its
    // end.
    virtual void OnClipFrame(float duration, float time) = 0;
};

// What happens when, among the objects under whichever one plays it.
class Timeline final : public Asset {
public:
    struct CustomTrackEntry {
        std::string TypeName;
        std::string Path;
        std::vector<NumberRange> Clips;
    };

    // Lines that are muted together, and with the group around them. The first group is the whole timeline.
    struct Group {
        std::string Name;
        int Parent = -1;
        bool IsMuted = false;
        std::vector<Channel> Channels;
        std::vector<CustomTrackEntry> CustomTracks;
    };

    struct Marker {
        ClipEvent Event;
        int Group = 0;
        // Its name is that of a signal for a SignalReceiver, not of a method.
        bool IsSignal = false;
    };

    // See docs/animation.md.
    static Ref<Timeline> Parse(std::string_view text, std::string_view source);

    float Duration() const { return duration; }
    bool IsLooping() const { return looping; }
    const std::vector<Group>& Groups() const { return groups; }
    // In the order of their times.
    const std::vector<Marker>& Markers() const { return markers; }

    std::string ToString() const override { return name; }

private:
    void ReadGroup(Outline& body, int group);
    void ReadLine(Outline& line, int group);

    std::string name;
    float duration = 0;
    std::optional<float> givenDuration;
    bool looping = false;
    std::vector<Group> groups;
    std::vector<Marker> markers;
};

} // namespace Orvane::Animation
