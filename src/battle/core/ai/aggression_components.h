#pragma once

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
    // Through the span, which checks its bounds once: the AI asks this of every action's target in every update.
    const std::span<const Element> elements = list.Span();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        if (elements[index].Entity == entity) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

} // namespace AggroUtils

} // namespace Orvane::Battle
