/*
 * Builds clips from text or from the animation data of a model. Text goes through ReadLines, which
 * adds channels and events, copies in other clips and settles the length last. Model data goes
 * through ChannelFromModel, which samples splines into plain keys so that playing needs no
 * splines.
 */
#include "platform/animation/clip.h"

#include <filesystem>

#include "platform/animation/clip_library.h"
#include "platform/base/collections/sort.h"
#include "platform/base/outline.h"
#include "platform/render/model_data.h"

namespace Orvane::Animation {

namespace {

constexpr float SplineKeysPerSecond = 60;
constexpr int MaxSplineKeysPerSegment = 32;

// The source needs at least one time. HasEulerKeys stays false, so Channel::Sample treats rotation
// keys as quaternions.
Channel ChannelFromModel(const Render::ClipChannel& source) {
    Channel channel;
    channel.Path = source.Path;
    channel.Kind = source.Target == Render::ChannelTarget::Position   ? PropertyKind::Position
                   : source.Target == Render::ChannelTarget::Rotation ? PropertyKind::Rotation
                                                                      : PropertyKind::Scale;
    const Ease approach = source.Mode == Render::Interpolation::Step ? Ease::Step : Ease::Linear;
    const bool isSpline = source.Mode == Render::Interpolation::Cubic;
    float previous = source.Times.front();
    for (const float time : source.Times) {
        // A spline segment of 0.25 seconds gets 0.25 * 60 = 15 pieces; one of a second would get
        // 60 and is held to 32. The first key has no span before it and still counts as one piece.
        const int pieces =
            isSpline ? Clamp(CeilToInt((time - previous) * SplineKeysPerSecond), 1, MaxSplineKeysPerSegment) : 1;
        for (int piece = 1; piece < pieces; ++piece) {
            const float between = Lerp(previous, time, static_cast<float>(piece) / static_cast<float>(pieces));
            channel.Keys.push_back({between, source.Sample(between), approach});
        }
        channel.Keys.push_back({time, source.Sample(time), approach});
        previous = time;
    }
    return channel;
}

} // namespace

Ref<Clip> Clip::Read(std::string name, Outline& body, const ClipLibrary& known) {
    const auto clip = MakeRef<Clip>(std::move(name));
    clip->ReadLines(body, known);
    return clip;
}

Ref<Clip> Clip::Parse(std::string_view text, std::string_view source) {
    Outline body = Outline::Parse(text, source);
    // The library is empty, so a "from" line here can only name an asset by its key.
    return Read(std::filesystem::path(source).stem().string(), body, ClipLibrary());
}

Ref<Clip> Clip::FromModel(const Render::ClipData& data) {
    const auto clip = MakeRef<Clip>(data.Name, data.Length);
    for (const auto& channel : data.Channels) {
        clip->channels.push_back(ChannelFromModel(channel));
    }
    return clip;
}

void Clip::ReadLines(Outline& body, const ClipLibrary& known) {
    std::optional<float> givenLength;
    body.ReadChildren([&](Outline& line) {
        if (line.Accept("length")) {
            givenLength = Max(NumberOfWord(line.Next("a length")), 0);
        } else if (line.Accept("loop")) {
            looping = true;
        } else if (line.Accept("from")) {
            Include(*known.Get(line.Next("a clip")));
        } else if (line.Accept("call")) {
            length = Max(length, events.emplace_back(ClipEvent::Read(line)).Time);
        } else {
            // Key times never go back, so the last key is the channel's end.
            length = Max(length, channels.emplace_back(Channel::Read(line)).Keys.back().Time);
        }
    });
    // A given length wins wherever its line stands, even over later keys: with keys up to 2,
    // "length 1.5" gives 1.5.
    length = givenLength.value_or(length);
    // Included events were appended out of order. A stable sort keeps events of the same time in
    // the order of their lines.
    StableSortBy(events, &ClipEvent::Time);
}

void Clip::Include(const Clip& other) {
    length = Max(length, other.length);
    looping = looping || other.looping;
    channels.insert(channels.end(), other.channels.begin(), other.channels.end());
    events.insert(events.end(), other.events.begin(), other.events.end());
}

} // namespace Orvane::Animation
