#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/name_id.h"

// The state machine of an animator as data. Parameters, states and clips refer to each other by index; None is -1.
namespace Orvane::Animation {

inline constexpr int None = -1;
inline constexpr std::size_t MaxLayers = 32;

struct Parameter {
    NameId Name;
    bool IsTrigger = false;
    float Initial = 0;
};

struct Condition {
    enum class Test : std::uint8_t { Equal, Unequal, Less, Greater, AtMost, AtLeast };

    bool HoldsFor(float value) const;

    int Parameter = None;
    Test Comparison = Test::Unequal;
    float Operand = 0;
};

struct Transition {
    int Target = None;
    std::vector<Condition> Conditions;
    // The share of the state that has to be played first.
    std::optional<float> ExitTime;
    float FadeSeconds = 0;
    bool HasTrigger = false;
};

// A clip, nothing, or a blend of the motions that lie around the point which one or two parameters give.
struct Motion {
    // How strongly a child counts at `point`, before the strengths of all are scaled to add up to 1.
    float StrengthOf(const Motion& child, const Vector2& point) const;

    int Clip = None;
    std::array<int, 2> Axes{None, None};
    std::vector<Motion> Children;
    Vector2 Place; // in its parent
};

struct State {
    NameId Name;
    NameId Tag;
    Motion Plays;
    bool Loops = false;
    float Speed = 1;
    int SpeedParameter = None;
    std::vector<Transition> Transitions;
};

struct Layer {
    std::string Name;
    float Weight = 1;
    // Bones with everything under them. With none included, all are.
    std::vector<std::string> IncludedBones;
    std::vector<std::string> ExcludedBones;
    // The layer starts in the first.
    std::vector<State> States;
    std::vector<Transition> FromAnyState;
};

class Graph;

// What an animator runs: a graph, or a table of overrides on top of another controller.
class Controller : public Asset {
public:
    virtual const Graph& GetGraph() const = 0;
    // What plays for the graph's clip of that index.
    virtual const Ref<Clip>& ClipAt(int index) const = 0;

    // What plays for the graph's clip of that name; null when the graph has none.
    Ref<Clip> ClipFor(std::string_view name) const;
};

class Graph final : public Controller {
public:
    // See docs/animation.md.
    static Ref<Graph> Parse(std::string_view text, std::string_view source);

    const Graph& GetGraph() const override { return *this; }
    const Ref<Clip>& ClipAt(int index) const override { return Clips.at(index); }

    int FindParameter(NameId name) const;
    int FindClip(std::string_view name) const;

    std::vector<Parameter> Parameters;
    std::vector<Layer> Layers;
    std::vector<std::string> ClipNames;
    std::vector<Ref<Clip>> Clips;
};

} // namespace Orvane::Animation
