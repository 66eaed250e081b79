#pragma once

#include <string>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/content/asset.h"

namespace Orvane::Render {
struct ClipData;
}

namespace Orvane::Animation {

class ClipLibrary;

// Channels and events over a length of time, for the objects under whichever one plays it.
class Clip final : public Asset {
public:
    explicit Clip(std::string name, float length = 0) : name(std::move(name)), length(length) {}

    // Takes the lines under `body`; see docs/animation.md.
    static Ref<Clip> Read(std::string name, Outline& body, const ClipLibrary& known);
    static Ref<Clip> Parse(std::string_view text, std::string_view source);
    static Ref<Clip> FromModel(const Render::ClipData& data);

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    bool IsLooping() const { return looping; }
    const std::vector<Channel>& Channels() const { return channels; }
    // In the order of their times.
    const std::vector<ClipEvent>& Events() const { return events; }

    std::string ToString() const override { return name; }

private:
    void ReadLines(Outline& body, const ClipLibrary& known);
    void Include(const Clip& other);

    std::string name;
    float length = 0;
    bool looping = false;
    std::vector<Channel> channels;
    std::vector<ClipEvent> events;
};

} // namespace Orvane::Animation
