#pragma once

#include "platform/ecs/buffer.h"
#include "rules/battle/unit_parameter_type.h"

namespace Orvane::Battle {

// A temporary change of a parameter; a unit has at most one for each type and source. Writing to the buffer is what
// makes the unit's parameters be recalculated.
struct ParameterModificator {
    static constexpr auto Traits = Ecs::BufferOf();
    Rules::UnitParameterType ParameterType{};
    float Delta = 0;
    int Source = 0;
};

namespace ModificatorSource {

inline constexpr int KNOCKDOWN_SPEED_EFFECT = 201;
inline constexpr int DASH_SPEED_EFFECT = 202;
inline constexpr int ASTRAL_DEBUFF = 207;
inline constexpr int DEBUG_SPEED_EFFECT = 300;
inline constexpr int DEBUG_ATTACK_SPEED_EFFECT = 301;

// Negative, so that no effect can be taken for one of the fixed sources.
constexpr int OfEffect(Ecs::Entity effect) {
    return -1 - effect.Index;
}

} // namespace ModificatorSource

namespace UnitModificatorUtil {

using Modificators = Ecs::Buffer<ParameterModificator>;

// -1 when there is none.
int FindModificatorIndex(const Modificators& buffer, Rules::UnitParameterType type, int source);
// Adds the entry, or replaces its delta unless the two are nearly equal.
void SetModificator(Modificators& buffer, Rules::UnitParameterType type, float delta, int source);
void RemoveModificator(Modificators& buffer, Rules::UnitParameterType type, int source);

} // namespace UnitModificatorUtil

} // namespace Orvane::Battle
