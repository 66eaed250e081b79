#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "platform/ecs/buffer.h"
#include "platform/ecs/component.h"

// What a unit's AI holds against its enemies is kept on an entity of its own, the aggression entity.
namespace Orvane::Battle {

// On the unit.
struct AIAggressionReference {
    Ecs::Entity Entity;
};

// An enemy; each occurs at most once.
struct AggressionBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(16) | Ecs::Inline;

    Ecs::Entity Entity;
    float Points = 0;
    bool Visible = false;
};

// The most hated enemy, and the limits in points that decide when another takes its place.
struct AIAggressionLimits {
    Ecs::Entity Leader;
    float LowerLimit = 0;
    float UpperLimit = 0;
};

namespace AggroUtils {

// The first element that names the entity, or -1.
template <class Element>
int FindIndex(const Ecs::Buffer<Element>& list, Ecs::Entity entity) {
    // Through the span, whose elements are read without the buffer's check of each index: the AI asks this of every
    // action's target in every update.
    const std::span<const Element> elements = list.Span();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        if (elements[index].Entity == entity) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// The same, looking from `start` on and then before it. In a list where an entity occurs once at most, as in a list of
// enemies, the answer does not depend on the start: a search for entities in the order of the list, each from the
// place after the last one found, finds each at once.
template <class Element>
int FindIndexFrom(const Ecs::Buffer<Element>& list, Ecs::Entity entity, int start) {
    const std::span<const Element> elements = list.Span();
    const auto names = [&](const Element& element) { return element.Entity == entity; };
    const auto from = elements.begin() + std::clamp(start, 0, static_cast<int>(elements.size()));
    if (const auto found = std::find_if(from, elements.end(), names); found != elements.end()) {
        return static_cast<int>(found - elements.begin());
    }
    const auto found = std::find_if(elements.begin(), from, names);
    return found != from ? static_cast<int>(found - elements.begin()) : -1;
}

} // namespace AggroUtils

} // namespace Orvane::Battle
