/*
 * Answers the questions asked of a graph's data: whether a condition holds, how strongly a blended
 * motion counts, and which index belongs to a name.
 */
#include "platform/animation/graph.h"

#include <algorithm>

namespace Orvane::Animation {

bool Condition::HoldsFor(float value) const {
    switch (Comparison) {
    case Test::Equal:
        return value == Operand;
    case Test::Unequal:
        return value != Operand;
    case Test::Less:
        return value < Operand;
    case Test::Greater:
        return value > Operand;
    case Test::AtMost:
        return value <= Operand;
    case Test::AtLeast:
        return value >= Operand;
    }
    return false;
}

// A child fades out along the way to each other child, and the way on which it has faded most decides.
float Motion::StrengthOf(const Motion& child, const Vector2& point) const {
    float strength = 1;
    for (const Motion& other : Children) {
        const Vector2 way = other.Place - child.Place;
        // Skips the child itself and any other at the same place, where the division would be by
        // zero. With children at 0 and 1, the point 0.25 gives them 0.75 and 0.25.
        if (LengthSq(way) > 0) {
            strength = Min(strength, 1 - Dot(point - child.Place, way) / LengthSq(way));
        }
    }
    return Max(strength, 0);
}

Ref<Clip> Controller::ClipFor(std::string_view name) const {
    const int index = GetGraph().FindClip(name);
    // ClipAt is virtual, so a controller on top of the graph can answer with its own clip.
    return index == None ? nullptr : ClipAt(index);
}

int Graph::FindParameter(NameId name) const {
    const auto found = std::ranges::find(Parameters, name, &Parameter::Name);
    return found == Parameters.end() ? None : static_cast<int>(found - Parameters.begin());
}

int Graph::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(ClipNames, name);
    // The index serves ClipNames and Clips alike, so the two lists must stay in step.
    return found == ClipNames.end() ? None : static_cast<int>(found - ClipNames.begin());
}

} // namespace Orvane::Animation
