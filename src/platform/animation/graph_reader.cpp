/*
 * Turns the text of an animator into a Graph. Graph::Parse hands each top line to
 * GraphReader::Read, which takes parameters, slots and layers itself and leaves the rest to its
 * clip library. Parameters have to stand above the lines that use them, while a layer's states may
 * be named before they are read. Names become indices on the way, so the order in which things are
 * added must not change afterwards.
 */
#include <algorithm>

#include "platform/animation/clip_library.h"
#include "platform/animation/graph.h"
#include "platform/base/exception.h"
#include "platform/base/outline.h"
#include "platform/base/text/strings.h"

namespace Orvane::Animation {

namespace {

constexpr float DefaultFadeSeconds = 0.1f;
constexpr float SlotSeconds = 1;

// Lives for one parse. The state names and the fade belong to the layer being read and are
// replaced by the next one.
class GraphReader {
public:
    explicit GraphReader(Graph& graph) : graph(graph) {}

    void Read(Outline& line) {
        // The three words mean the same here: the value is kept as a float, and only triggers are
        // marked.
        if (line.Accept("float") || line.Accept("int") || line.Accept("bool")) {
            ReadParameters(line, false);
        } else if (line.Accept("trigger")) {
            ReadParameters(line, true);
        } else if (line.Accept("slots")) {
            for (const std::string& name : line.Rest()) {
                // The empty clip must be in the library before ClipIndex runs, or its name would
                // be taken for the key of an asset. Slots enter the graph even when no state plays
                // them.
                library.Add(name, MakeRef<Clip>(name, SlotSeconds));
                ClipIndex(name);
            }
        } else if (line.Accept("layer")) {
            ReadLayer(line);
        } else if (!library.Read(line)) {
            throw FormatException("unexpected '{0}'", line.Peek());
        }
    }

private:
    void ReadParameters(Outline& line, bool areTriggers) {
        for (const std::string& word : line.Rest()) {
            // "pace=1.5 grounded" gives pace the initial value 1.5 and grounded 0.
            const auto parts = Split(word, '=');
            if (graph.FindParameter(parts.front()) != None) {
                throw FormatException("the parameter '{0}' is there already", parts.front());
            }
            graph.Parameters.push_back({parts.front(), areTriggers, parts.size() > 1 ? NumberOfWord(parts[1]) : 0});
        }
    }

    void ReadLayer(Outline& line) {
        if (graph.Layers.size() == MaxLayers) {
            throw FormatException("more than {0} layers", MaxLayers);
        }
        // The reference stays good because no other layer is added before this method returns.
        Layer& layer = graph.Layers.emplace_back();
        layer.Weight = line.NumberOption("weight", 1);
        // Set anew for each layer, so that one layer's fade does not carry over to the next.
        fadeSeconds = line.NumberOption("fade", DefaultFadeSeconds);
        const std::string mask = line.Option("mask").value_or("");
        for (const std::string_view bone : SplitAtAny(mask, ",")) {
            // The mask "Spine,-LeftArm" includes Spine and excludes LeftArm.
            const bool excluded = bone.starts_with('-');
            (excluded ? layer.ExcludedBones : layer.IncludedBones).emplace_back(bone.substr(excluded ? 1 : 0));
        }
        layer.Name = line.Next("the layer's name");

        // Transitions may lead to states further down.
        stateNames.clear();
        // This first pass skips the "any" lines, as the second does when it adds states. A name's
        // position here is therefore its state's index in the layer, which ReadTransition stores
        // as the target.
        for (const Outline& child : line.Children()) {
            if (child.Peek() != "any") {
                stateNames.emplace_back(child.Peek());
            }
        }
        if (stateNames.empty()) {
            throw FormatException("a layer needs a state");
        }
        line.ReadChildren([&](Outline& child) {
            if (child.Accept("any")) {
                // The word "to" may be left out: "any to Jump" and "any Jump" read alike.
                child.Accept("to");
                layer.FromAnyState.push_back(ReadTransition(child));
            } else {
                layer.States.push_back(ReadState(child));
            }
        });
    }

    State ReadState(Outline& line) {
        State state;
        const std::string name = line.Next("the state's name");
        // The name itself is in the list once, so only a count above 1 is a duplicate. Other
        // layers may use the same name.
        if (std::ranges::count(stateNames, name) > 1) {
            throw FormatException("the layer has two states named '{0}'", name);
        }
        state.Name = name;
        state.Loops = line.Flag("loop");
        if (const auto tag = line.Option("tag")) {
            state.Tag = *tag;
        }
        // A number sets the speed; any other word must name a parameter, and Speed then stays 1.
        if (const auto speed = line.Option("speed"); speed && TryParseNumber<float>(*speed)) {
            state.Speed = NumberOfWord(*speed);
        } else if (speed) {
            state.SpeedParameter = ParameterIndex(*speed);
        }
        ReadMotion(line, state.Plays);
        // A state with neither clip nor blend plays the clip of its own name, if the library has
        // one. Find is used rather than Get, so a state without such a clip plays nothing instead
        // of loading an asset.
        if (state.Plays.Clip == None && state.Plays.Axes[0] == None && library.Find(name)) {
            state.Plays.Clip = ClipIndex(name);
        }
        line.ReadChildren([&](Outline& child) {
            if (child.Accept("to")) {
                state.Transitions.push_back(ReadTransition(child));
            } else {
                ReadBlended(child, state.Plays);
            }
        });
        return state;
    }

    void ReadMotion(Outline& line, Motion& motion) {
        if (const auto blend = line.Option("blend")) {
            const auto axes = Split(*blend, ',');
            // Axes has room for two, and the transform below would write past its end with more. A
            // single parameter leaves the second as None.
            if (axes.size() > 2) {
                throw FormatException("a blend has one or two parameters");
            }
            std::ranges::transform(axes, motion.Axes.begin(), [this](auto name) { return ParameterIndex(name); });
        } else if (line.HasWords()) {
            motion.Clip = ClipIndex(line.Next("a clip"));
        }
    }

    void ReadBlended(Outline& line, Motion& blend) {
        if (blend.Axes[0] == None) {
            throw FormatException("unexpected '{0}': the line above is not a blend", line.Peek());
        }
        // Deeper lines are added to this motion's own children and not to its parent's, so the
        // reference holds through the recursion.
        Motion& motion = blend.Children.emplace_back();
        const std::string place = line.Next("a place");
        const auto numbers = Split(place, ',');
        // The place "0.5" becomes (0.5, 0), which suits a blend with one parameter.
        motion.Place = {NumberOfWord(numbers.front()), numbers.size() > 1 ? NumberOfWord(numbers[1]) : 0};
        ReadMotion(line, motion);
        line.ReadChildren([&](Outline& child) { ReadBlended(child, motion); });
    }

    Transition ReadTransition(Outline& line) const {
        Transition transition;
        transition.FadeSeconds = line.NumberOption("fade", fadeSeconds);
        if (const auto exit = line.Option("exit")) {
            transition.ExitTime = NumberOfWord(*exit);
        }
        const std::string target = line.Next("a state");
        const auto found = std::ranges::find(stateNames, target);
        if (found == stateNames.end()) {
            throw FormatException("the layer has no state '{0}'", target);
        }
        transition.Target = static_cast<int>(found - stateNames.begin());

        if (!line.Accept("if")) {
            // Without a condition the state is to be played through once first, unless "exit" says
            // otherwise. With conditions, the exit time stays empty when none is given.
            transition.ExitTime = transition.ExitTime.value_or(1);
            return transition;
        }
        do {
            const Condition& added = transition.Conditions.emplace_back(ReadCondition(line.Next("a condition")));
            // The index needs no check, since ParameterIndex throws rather than give None. One
            // trigger among the conditions is enough.
            transition.HasTrigger |= graph.Parameters[added.Parameter].IsTrigger;
        } while (line.HasWords());
        return transition;
    }

    Condition ReadCondition(std::string_view word) const {
        using enum Condition::Test;
        // The longer signs come first: if "<" were tried before "<=", "pace<=2" would leave "=2"
        // as the number.
        constexpr std::pair<std::string_view, Condition::Test> signs[] = {
            {"==", Equal}, {"!=", Unequal}, {"<=", AtMost}, {">=", AtLeast}, {"<", Less}, {">", Greater}};
        for (const auto& [sign, test] : signs) {
            if (const auto at = word.find(sign); at != std::string_view::npos) {
                return {ParameterIndex(word.substr(0, at)), test, NumberOfWord(word.substr(at + sign.size()))};
            }
        }
        // The operand defaults to 0, so "grounded" holds for anything but 0 and "!grounded" for 0
        // alone.
        return word.starts_with('!') ? Condition{ParameterIndex(word.substr(1)), Equal}
                                     : Condition{ParameterIndex(word), Unequal};
    }

    int ParameterIndex(std::string_view name) const {
        const int index = graph.FindParameter(name);
        if (index == None) {
            throw FormatException("there is no parameter '{0}' above", name);
        }
        return index;
    }

    int ClipIndex(const std::string& name) {
        if (graph.FindClip(name) == None) {
            // The name is looked up at its first use and keeps that clip from then on. Get comes
            // before both lists have grown, so they stay equally long if it throws.
            graph.Clips.push_back(library.Get(name));
            graph.ClipNames.push_back(name);
        }
        return graph.FindClip(name);
    }

    Graph& graph;
    ClipLibrary library;
    std::vector<std::string> stateNames;
    float fadeSeconds = DefaultFadeSeconds;
};

} // namespace

Ref<Graph> Graph::Parse(std::string_view text, std::string_view source) {
    const auto graph = MakeRef<Graph>();
    // The reader and its library end with this call; the graph keeps the clips that were given an
    // index.
    GraphReader reader(*graph);
    Outline::Parse(text, source).ReadChildren([&](Outline& line) { reader.Read(line); });
    return graph;
}

} // namespace Orvane::Animation
