/*
 * Plays a timeline on the objects under its owner: it drives channels, calls custom tracks and
 * sends markers. Objects and tracks are bound once, on first need, and clips are prepared again
 * after each stop. Animate moves the time on through PlayTo, which shows the new moment before it
 * sends the markers passed on the way. Handlers may stop the player or move its time meanwhile;
 * each such jump raises the run count, by which PlayTo notices that it must not go on.
 */
#include "platform/animation/timeline_player.h"

#include "platform/animation/binding.h"
#include "platform/animation/timeline.h"
#include "platform/base/exception.h"
#include "platform/base/types/registry.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Animation {

namespace {

// Frame times are rounded, and ten frames of a tenth of a second have to end a timeline of one second.
constexpr float Tolerance = 1e-5f;

// Throws when the class or the object is not found; Bind catches that, so only this track is left
// out.
Ref<CustomTrack> MakeTrack(SceneObject& root, const Timeline::CustomTrackEntry& entry) {
    const Type type = TypeRegistry::Find(entry.TypeName);
    if (!type || !type.Is(TypeId<CustomTrack>())) {
        throw KeyNotFoundException("No kind of track is named {0}", entry.TypeName);
    }
    SceneObject* target = FindAnimated(root, entry.Path);
    if (!target) {
        throw KeyNotFoundException("{0} finds no '{1}' under {2}", entry.TypeName, entry.Path, root.Path());
    }
    const auto track = type.Create().AsRef<CustomTrack>();
    track->Bind(*target);
    return track;
}

void Send(SceneObject& root, const Timeline::Marker& marker) {
    const ClipEvent& event = marker.Event;
    if (!marker.IsSignal) {
        if (!Call(root, event)) {
            Log::Warning("A timeline of {0} finds no method {1} at '{2}'", root.Path(), event.Method, event.Path);
        }
        return;
    }
    // A signal that finds no object or no receiver is dropped without a warning, unlike a method
    // call.
    const SceneObject* target = FindAnimated(root, event.Path);
    if (const auto receiver = target ? target->GetComponentInParents<SignalReceiver>(true) : nullptr) {
        receiver->On(event.Method).EmitGuarded();
    }
}

} // namespace

// Lies at the same index as its group in the timeline. The mute flag is a copy, so muting here
// leaves the timeline itself unchanged.
struct TimelinePlayer::BoundGroup {
    struct TrackClip {
        Ref<CustomTrack> Track;
        NumberRange Span;
    };

    bool IsMuted = false;
    BoundChannels Channels;
    std::vector<TrackClip> Clips;
};

// Defaulted here, below BoundGroup, because the list of groups needs the complete type.
TimelinePlayer::TimelinePlayer() = default;

TimelinePlayer::TimelinePlayer(Ref<Timeline> timeline, bool playOnEnable)
    : timeline(std::move(timeline)), playOnEnable(playOnEnable) {}

TimelinePlayer::~TimelinePlayer() = default;

void TimelinePlayer::SetText(const std::string& text) {
    // Bound groups belong to the old timeline and would no longer match a new one.
    if (!groups.empty()) {
        throw InvalidOperationException("{0} has used its timeline already", ToString());
    }
    timeline = Timeline::Parse(text, "timeline");
}

// Cancels a stop left waiting by OnDisabled. It starts from the current time, not from 0, and
// shows that moment at once; markers lying exactly there are sent with the first step.
void TimelinePlayer::Play() {
    wasSwitchedOff = false;
    if (playing) {
        return;
    }
    playing = true;
    isFresh = true;
    StartAnimating(AnimationStage::Timelines);
    Evaluate();
}

// Playing is cleared before Stopped is emitted, so a handler may start the timeline again, and a
// second Stop from there emits nothing.
void TimelinePlayer::Stop() {
    SetTime(0);
    isPrepared = false;
    if (std::exchange(playing, false)) {
        StopAnimating();
        Stopped.EmitGuarded();
    }
}

void TimelinePlayer::Restart() {
    Stop();
    Play();
}

float TimelinePlayer::Duration() const {
    return timeline ? timeline->Duration() : 0;
}

void TimelinePlayer::SetTime(float seconds) {
    time = Clamp(seconds, 0.0f, Duration());
    isFresh = true;
    ++run;
}

void TimelinePlayer::Evaluate() {
    // Keeps the player alive while tracks run their own code.
    const Ref<TimelinePlayer> running = this;
    Prepare();
    Show(time, time);
}

void TimelinePlayer::ShowFrameAt(float seconds) {
    SetTime(seconds);
    Evaluate();
}

void TimelinePlayer::SetMuted(std::string_view group, bool muted) {
    Bind();
    // Starts at 1 because the first group is the whole timeline, which has no name. Every group of
    // the given name is changed.
    for (std::size_t index = 1; index < groups.size(); ++index) {
        if (timeline->Groups()[index].Name == group) {
            groups[index].IsMuted = muted;
        }
    }
}

void TimelinePlayer::OnEnabled() {
    if (playOnEnable) {
        SetTime(0);
        Play();
        // Play returns early if the timeline was switched off and on again before its stop came;
        // this call then shows the start.
        Evaluate();
    }
}

// The stop waits for the next update, so that the components around it hear that they are switched off first.
void TimelinePlayer::OnDisabled() {
    wasSwitchedOff = playing;
}

void TimelinePlayer::Animate(float deltaTime) {
    const float duration = Duration();
    const bool loops = duration > 0 && timeline->IsLooping();
    if (wasSwitchedOff && !IsSwitchedOn()) {
        // Brings the objects to their end state first. The markers in between are not sent.
        Show(time, duration);
        Stop();
        return;
    }
    const float until = time + deltaTime;
    if (until < duration - Tolerance) {
        PlayTo(until);
    } else if (!PlayTo(duration)) {
        return;
    } else if (loops) {
        SetTime(0);
        // In a loop of 2 seconds, a step from 1.9 to 2.2 plays to 2, then from 0 to 0.2. Max
        // matters when the step ends just short of the end, within the tolerance: unwrapped,
        // 1.999995 would play almost a whole lap at once.
        PlayTo(Wrap(Max(until, duration), duration));
    } else {
        Stop();
    }
}

void TimelinePlayer::Bind() {
    if (!timeline || !groups.empty()) {
        return;
    }
    for (const Timeline::Group& group : timeline->Groups()) {
        BoundGroup bound;
        bound.IsMuted = group.IsMuted;
        bound.Channels.Bind(Owner(), timeline, group.Channels);
        for (const auto& entry : group.CustomTracks) {
            Log::Guarded([&] {
                const auto track = MakeTrack(Owner(), entry);
                for (const NumberRange& span : entry.Clips) {
                    bound.Clips.push_back({track, span});
                }
            });
        }
        groups.push_back(std::move(bound));
    }
}

void TimelinePlayer::Prepare() {
    Bind();
    // Marked before the calls, so that a track that evaluates the player from its hook does not
    // prepare everything again.
    if (std::exchange(isPrepared, true)) {
        return;
    }
    for (int index = 0; index < std::ssize(groups); ++index) {
        for (const auto& clip : groups[index].Clips) {
            if (!IsMuted(index)) {
                Log::Guarded([&] { clip.Track->OnClipPrepared(clip.Span.Max - clip.Span.Min); });
            }
        }
    }
}

// A group is muted when it or any group around it is; the parent of the first group is -1, which
// ends the search.
bool TimelinePlayer::IsMuted(int group) const {
    return group >= 0 && (groups[group].IsMuted || IsMuted(timeline->Groups()[group].Parent));
}

// Nothing in here may keep the timeline from ending: a window would wait for it for good.
void TimelinePlayer::Show(float from, float to) {
    for (int index = 0; index < std::ssize(groups); ++index) {
        if (IsMuted(index)) {
            continue;
        }
        Log::Guarded([&] { groups[index].Channels.Show(to); });
        for (const auto& clip : groups[index].Clips) {
            const auto [start, end] = clip.Span;
            // For a clip 1..2, a step from 1.9 to 2.1 still counts and gives the full duration, 1;
            // the next step starts beyond the end and gives nothing. The test for equality lets
            // Evaluate show a clip when the time stands exactly on its end.
            if (to >= start && (from < end || to == end)) {
                Log::Guarded([&] { clip.Track->OnClipFrame(end - start, Min(to, end) - start); });
            }
        }
    }
}

bool TimelinePlayer::PlayTo(float until) {
    const int thisRun = run;
    const auto goesOn = [&] { return run == thisRun && IsAlive(); };
    const bool includeStart = std::exchange(isFresh, false);
    // Set before anything is called: set afterwards, it would overwrite a time that a handler has
    // chosen.
    const float from = std::exchange(time, until);
    Show(from, until);
    if (!timeline) {
        return goesOn();
    }
    for (const Timeline::Marker& marker : timeline->Markers()) {
        const float at = marker.Event.Time;
        // Takes markers after from and up to until, so one on the border of two steps is sent
        // once. After a start or a jump the first moment counts too, or a marker at 0 would never
        // be sent. What goesOn tells is asked anew for each marker, as the one before may have
        // ended this run.
        if (goesOn() && (at > from || (includeStart && at == from)) && at <= until && !IsMuted(marker.Group)) {
            Send(Owner(), marker);
        }
    }
    return goesOn();
}

} // namespace Orvane::Animation
