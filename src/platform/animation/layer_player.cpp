/*
 * Runs one layer's state machine and keeps the clips and weights it shows. Advance takes a
 * transition that is due at once, has Refresh rebuild the front state's clips and rate, then plays
 * up to the next exit or the end of the step, repeating while exits come due. The front slot of
 * `shown` is the current state, with older, fading ones behind it. Layers share the parameter
 * values, where a used trigger stays marked until ClearSpentTriggers.
 */
#include "platform/animation/layer_player.h"

#include <algorithm>

namespace Orvane::Animation {

namespace {

// A long step may run through several states; a circle of very short ones must not hold the frame up.
constexpr int MaxTransitionsPerUpdate = 16;
constexpr float MaxRate = 1e6f;
// Of a state without clips, so that an exit time means something there too.
constexpr float EmptySeconds = 1;

// Counts every node of the tree, inner ones too, so the result is an upper bound for the clips
// that AddClips can add.
std::size_t CountClips(const Motion& motion) {
    std::size_t count = 1;
    for (const Motion& child : motion.Children) {
        count += CountClips(child);
    }
    return count;
}

} // namespace

void ParameterValues::Reset(const Graph& graph) {
    entries.clear();
    for (const Parameter& parameter : graph.Parameters) {
        entries.push_back({parameter.Initial, parameter.IsTrigger});
    }
}

void ParameterValues::Set(int index, float value) {
    if (index != None) {
        entries[index].Value = value;
    }
}

void ParameterValues::ClearTriggers() {
    for (Entry& entry : entries) {
        entry.Value = entry.IsTrigger ? 0 : entry.Value;
    }
}

bool ParameterValues::Allow(const Transition& transition, const Layer& layer) const {
    return std::ranges::all_of(transition.Conditions, [&](const Condition& condition) {
        const Entry& entry = entries[condition.Parameter];
        // A spent trigger reads as 0 for the layer that spent it, while its value stays in place
        // for the others.
        return condition.HoldsFor(entry.SpentBy == &layer ? 0 : entry.Value);
    });
}

void ParameterValues::Spend(const Transition& transition, const Layer& layer) {
    for (const Condition& condition : transition.Conditions) {
        if (Entry& entry = entries[condition.Parameter]; entry.IsTrigger) {
            entry.SpentBy = &layer;
        }
    }
}

void ParameterValues::ClearSpentTriggers() {
    for (Entry& entry : entries) {
        if (std::exchange(entry.SpentBy, nullptr)) {
            entry.Value = 0;
        }
    }
}

void CollectEvents(const Ref<Clip>& clip, double from, double to, bool loops, bool includeStart,
                   std::vector<DueEvent>& events) {
    // Two laps are enough for a step of any length, since each event comes round within one length
    // after `from`. From 0.9 to 1.2, an event at a tenth of the clip is not due in lap 0 (0.1) but
    // is in lap 1 (1.1).
    const double firstLap = loops ? std::floor(from) : 0;
    for (int lap = 0; lap < (loops ? 2 : 1); ++lap) {
        for (const ClipEvent& event : clip->Events()) {
            const double time = firstLap + lap + (clip->Length() > 0 ? event.Time / clip->Length() : 0);
            const bool isDue = (time > from || (includeStart && time == from)) && time <= to;
            if (isDue && std::ranges::count(events, &event, &DueEvent::Event) == 0) {
                events.push_back({clip, &event});
            }
        }
    }
}

float LayerPlayer::Playing::Phase() const {
    return static_cast<float>(Loops ? Time - std::floor(Time) : Min(Time, 1.0));
}

LayerPlayer::LayerPlayer(const Layer& layer) : Weight(layer.Weight), layer(&layer) {
    for (Playing& playing : shown) {
        for (const State& state : layer.States) {
            // Enter rotates the slots, so each needs room for the largest state, or Refresh would
            // allocate during play.
            playing.Clips.reserve(CountClips(state.Plays));
        }
    }
    Restart();
}

void LayerPlayer::Restart() {
    hasBeenShown = false;
    Enter(layer->States.front(), 0);
}

bool LayerPlayer::Play(NameId state, float normalizedTime) {
    const auto found = std::ranges::find(layer->States, state, &State::Name);
    if (found == layer->States.end()) {
        return false;
    }
    Enter(*found, 0);
    shown.front().Time = Max(normalizedTime, 0);
    // A start at 1 or later leaves out an event that lies exactly there.
    shown.front().IsFresh = normalizedTime < 1;
    hasBeenShown = true;
    return true;
}

// Immediate transitions are looked for once, before any time passes, so those of a state entered
// midway wait for the next call. At the limit of transitions the rest of the time is dropped.
void LayerPlayer::Advance(float deltaTime, const Context& context) {
    if (const Transition* transition = FindImmediate(context)) {
        Take(*transition, context);
    }
    hasBeenShown = true;
    Refresh(context);

    for (int taken = 0; taken < MaxTransitionsPerUpdate; ++taken) {
        const Playing& current = Current();
        const double until = current.Time + static_cast<double>(current.Rate) * deltaTime;
        const Exit exit = FindExit(until, context);
        if (!exit.Way) {
            PlayTo(until, deltaTime, context);
            return;
        }
        // At a rate of 0 no exit found lies past the current time, so the division is not reached.
        // At time 0.5 and rate 2 with 0.5 seconds to go, an exit at 1 uses 0.25 seconds and leaves
        // 0.25 for the next state.
        const auto seconds =
            static_cast<float>(exit.Time > current.Time ? (exit.Time - current.Time) / current.Rate : 0);
        PlayTo(exit.Time, seconds, context);
        deltaTime = Max(deltaTime - seconds, 0);
        Take(*exit.Way, context);
        Refresh(context);
    }
}

void LayerPlayer::Enter(const State& state, float fadeSeconds) {
    if (fadeSeconds > 0) {
        if (shownCount == MaxShown) {
            // The oldest state is about to lose its slot; its weight goes to the next oldest so
            // that the sum stays the same.
            shown[MaxShown - 2].Weight += shown.back().Weight;
        }
        // Brings the last slot to the front for reuse and moves the others back by one.
        std::rotate(shown.begin(), shown.end() - 1, shown.end());
    }
    shownCount = fadeSeconds > 0 ? Min(shownCount + 1, MaxShown) : 1;
    fadeLeft = fadeSeconds;

    Playing& entered = shown.front();
    entered.Definition = &state;
    entered.Time = 0;
    entered.Weight = fadeSeconds > 0 ? 0 : 1;
    entered.IsFresh = true;
    entered.Clips.clear();
}

void LayerPlayer::Take(const Transition& transition, const Context& context) {
    context.Parameters.Spend(transition, *layer);
    Enter(layer->States[transition.Target], hasBeenShown ? transition.FadeSeconds : 0);
}

const Transition* LayerPlayer::FindImmediate(const Context& context) const {
    for (const Transition& transition : layer->FromAnyState) {
        // Conditions that simply go on holding would restart the state at every update.
        const bool staysPut = &layer->States[transition.Target] == Current().Definition && !transition.HasTrigger;
        // For these transitions the exit time is a least time in the current state, counted across
        // laps, not a point in each lap.
        const bool isEarly = Current().Time < transition.ExitTime.value_or(0);
        if (!staysPut && !isEarly && context.Parameters.Allow(transition, *layer)) {
            return &transition;
        }
    }
    for (const Transition& transition : Current().Definition->Transitions) {
        if (!transition.ExitTime && context.Parameters.Allow(transition, *layer)) {
            return &transition;
        }
    }
    return nullptr;
}

LayerPlayer::Exit LayerPlayer::FindExit(double until, const Context& context) const {
    const Playing& current = Current();
    Exit earliest;
    for (const Transition& transition : current.Definition->Transitions) {
        if (!transition.ExitTime || !context.Parameters.Allow(transition, *layer)) {
            continue;
        }
        // A looping state comes by its exit once in every lap; any other stays past it.
        const double exit = *transition.ExitTime;
        // With an exit at 0.5, a looping state at 2.3 leaves at 0.5 + 2 = 2.5, any other at once,
        // at 2.3.
        const double time = current.Loops ? exit + Max(std::ceil(current.Time - exit), 0.0) : Max(exit, current.Time);
        if (time <= until && (!earliest.Way || time < earliest.Time)) {
            earliest = {&transition, time};
        }
    }
    return earliest;
}

void LayerPlayer::Refresh(const Context& context) {
    Playing& current = shown.front();
    const State& state = *current.Definition;
    current.Clips.clear();
    AddClips(state.Plays, 1, context);

    // Blended clips run in step, over the mean of their lengths.
    float seconds = 0;
    current.Loops = state.Loops;
    for (const auto& [clip, weight] : current.Clips) {
        seconds += clip->Length() * weight;
        current.Loops |= clip->IsLooping();
    }
    const float speed = state.SpeedParameter == None ? state.Speed : context.Parameters.Get(state.SpeedParameter);
    // A negative speed holds the state still instead of playing it backwards.
    current.Rate = Clamp(speed / (seconds > 0 ? seconds : EmptySeconds), 0.0f, MaxRate);
}

void LayerPlayer::AddClips(const Motion& motion, float weight, const Context& context) {
    if (motion.Clip != None) {
        shown.front().Clips.push_back({context.Clips.ClipAt(motion.Clip), weight});
        return;
    }
    const Vector2 point{context.Parameters.Get(motion.Axes[0]), context.Parameters.Get(motion.Axes[1])};
    float total = 0;
    for (const Motion& child : motion.Children) {
        total += motion.StrengthOf(child, point);
    }
    for (const Motion& child : motion.Children) {
        if (const float strength = motion.StrengthOf(child, point); strength > 0) {
            // Dividing by the total shares out exactly the weight passed down: strengths 1 and 3
            // under 0.5 give 0.125 and 0.375.
            AddClips(child, weight * strength / total, context);
        }
    }
}

void LayerPlayer::PlayTo(double time, float seconds, const Context& context) {
    Playing& current = shown.front();
    // This is the weight of the whole layer: at 0 it still moves through its states but adds no
    // events.
    if (Weight > 0 && !current.Clips.empty()) {
        // Only the strongest clip of a blend speaks, or a walk and a run would each sound their steps.
        const auto& strongest = *std::ranges::max_element(current.Clips, {}, &WeightedClip::Weight);
        CollectEvents(strongest.Source, current.Time, time, current.Loops, current.IsFresh, context.Events);
    }
    current.Time = time;
    current.IsFresh = false;

    // This also catches the case without a fade, so the division below never meets a fadeLeft of
    // 0.
    if (seconds >= fadeLeft) {
        current.Weight = 1;
        shownCount = 1;
        fadeLeft = 0;
        return;
    }
    // Scaling by what is left makes the fade linear: in a fade of 1 second, steps of 0.25 keep 3/4
    // and then 2/3, which brings the new state to 0.25 and then 0.5.
    const float kept = 1 - seconds / fadeLeft;
    fadeLeft -= seconds;
    current.Weight = 1 - (1 - current.Weight) * kept;
    for (Playing& fading : std::span(shown).subspan(1, shownCount - 1)) {
        fading.Weight *= kept;
        fading.Time += static_cast<double>(fading.Rate) * seconds;
    }
}

} // namespace Orvane::Animation
