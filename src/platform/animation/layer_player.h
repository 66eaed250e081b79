#pragma once

#include <span>
#include <vector>

#include "platform/animation/graph.h"

namespace Orvane::Animation {

// The values of a graph's parameters. A trigger that a layer has used is gone for that layer at once, and for the
// others only after the update, so that one trigger can move several layers.
class ParameterValues {
public:
    void Reset(const Graph& graph);

    float Get(int index) const { return index == None ? 0 : entries[index].Value; }
    void Set(int index, float value);
    void ClearTriggers();

    bool Allow(const Transition& transition, const Layer& layer) const;
    void Spend(const Transition& transition, const Layer& layer);
    void ClearSpentTriggers();

private:
    struct Entry {
        float Value = 0;
        bool IsTrigger = false;
        const Layer* SpentBy = nullptr;
    };

    std::vector<Entry> entries;
};

struct DueEvent {
    Ref<Clip> Source;
    const ClipEvent* Event = nullptr;
};

// Adds the events of `clip` that lie between two times, counted in lengths of the clip. The start itself counts only
// with `includeStart`, and an event is added once however many laps lie between.
void CollectEvents(const Ref<Clip>& clip, double from, double to, bool loops, bool includeStart,
                   std::vector<DueEvent>& events);

// Runs the state machine of one layer and says which clips it shows. It allocates only when it is made.
class LayerPlayer {
public:
    struct WeightedClip {
        Ref<Clip> Source;
        float Weight = 0;
    };

    // A state that is shown. One that is fading out keeps the clips it had, whatever is overridden meanwhile.
    struct Playing {
        // From 0 to 1.
        float Phase() const;

        const State* Definition = nullptr;
        double Time = 0; // in lengths of the state
        float Rate = 0;  // lengths per second
        float Weight = 0;
        bool Loops = false;
        bool IsFresh = true;
        std::vector<WeightedClip> Clips;
    };

    struct Context {
        const Controller& Clips;
        ParameterValues& Parameters;
        std::vector<DueEvent>& Events;
    };

    explicit LayerPlayer(const Layer& layer);

    void Restart();
    // False when the layer has no such state.
    bool Play(NameId state, float normalizedTime);
    void Advance(float deltaTime, const Context& context);

    const Layer& Definition() const { return *layer; }
    const Playing& Current() const { return shown.front(); }
    // The current state first, then those that fade out.
    std::span<const Playing> Shown() const { return std::span(shown).first(shownCount); }
    bool IsInTransition() const { return shownCount > 1; }

    float Weight = 1;

private:
    static constexpr std::size_t MaxShown = 4;

    struct Exit {
        const Transition* Way = nullptr;
        double Time = 0;
    };

    void Enter(const State& state, float fadeSeconds);
    void Take(const Transition& transition, const Context& context);
    const Transition* FindImmediate(const Context& context) const;
    Exit FindExit(double until, const Context& context) const;
    void Refresh(const Context& context);
    void AddClips(const Motion& motion, float weight, const Context& context);
    void PlayTo(double time, float seconds, const Context& context);

    const Layer* layer;
    std::array<Playing, MaxShown> shown;
    std::size_t shownCount = 1;
    float fadeLeft = 0;
    bool hasBeenShown = false;
};

} // namespace Orvane::Animation
