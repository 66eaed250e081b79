/*
 * Keeps a unit's shown effects in a fixed array, one slot for each effect id, with range-checked
 * access to the slots.
 */
#include "battle/render/hud/lookup/units/unit_effects_state.h"

#include "battle/core/effects/effect_buffer_element.h"
#include "platform/base/exception.h"
#include "platform/base/math/scalar.h"

namespace Orvane::Battle {

UnitEffectsState::Element& ElementAt(UnitEffectsState& state, int index) {
    if (index < 0 || index >= UnitEffectsState::MaxEffects) {
        throw ArgumentOutOfRangeException("Effect slot {0} is outside 0 to {1}", index,
                                          UnitEffectsState::MaxEffects - 1);
    }
    return state.Effects[static_cast<std::size_t>(index)];
}

const UnitEffectsState::Element& ElementAt(const UnitEffectsState& state, int index) {
    // The cast only lets both overloads share the range check; nothing is written, and the result
    // is const again.
    return ElementAt(const_cast<UnitEffectsState&>(state), index);
}

bool UnitEffectsState::Update(const EffectBufferElement& effect) {
    for (int index = 0; index < Count; ++index) {
        Element& slot = ElementAt(*this, index);
        if (slot.EffectId != effect.EffectId) {
            continue;
        }
        slot.StackCount = static_cast<std::uint8_t>(slot.StackCount + 1);
        // Start and end each take the later time: 2 to 6 merged with 4 to 5 gives 4 to 6.
        slot.Start = Max(slot.Start, effect.StartEffect);
        slot.End = Max(slot.End, effect.EndEffect);
        return false;
    }
    Element& slot = ElementAt(*this, Count);
    slot = {.EffectId = effect.EffectId, .StackCount = 1, .Start = effect.StartEffect, .End = effect.EndEffect};
    Count += 1;
    // True only from the call that takes the seventh slot.
    return Count == MaxEffects;
}

} // namespace Orvane::Battle
