#pragma once

#include <array>
#include <cstdint>

#include "core/ids/ids.h"

namespace Orvane::Battle {

struct EffectBufferElement;

// Up to seven effects of a unit as screens show them, without allocation. The lookups fill it front to back from the
// unit's effect buffer, merging repeats of one effect into its stack count.
struct UnitEffectsState {
    static constexpr int MaxEffects = 7;

    struct Element {
        Core::EffectId EffectId;
        std::uint8_t StackCount = 0;
        double Start = 0;
        double End = 0;

        bool operator==(const Element&) const = default;
    };

    std::array<Element, MaxEffects> Effects{};
    int Count = 0;

    // Adds one effect, or raises the stack of the slot that holds its id; true once all seven slots are used. A new id
    // on a full state throws ArgumentOutOfRangeException.
    bool Update(const EffectBufferElement& effect);

    // Slots past Count take part too: a lookup that only lowered Count still reads as changed.
    bool operator==(const UnitEffectsState&) const = default;
};

// Slot 0 to 6; any other index throws ArgumentOutOfRangeException.
UnitEffectsState::Element& ElementAt(UnitEffectsState& state, int index);
const UnitEffectsState::Element& ElementAt(const UnitEffectsState& state, int index);

} // namespace Orvane::Battle
