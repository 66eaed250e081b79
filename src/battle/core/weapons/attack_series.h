#pragma once

#include <cstdint>

#include "core/ids/ids.h"
#include "platform/ecs/component.h"
#include "rules/battle/attack_series.h"
#include "rules/battle/elemental_registry.h"

namespace Orvane::Battle {

// Where the unit is in its weapon's sequence of attacks.
struct AttackSeries {
    std::uint16_t CurrentAttackIndex = 0;
    // Of the next attack.
    Rules::SeriesAttackType AttackSeriesType{};
    Core::EffectChainId EffectChainId;
    // The series starts over once the fixed-step clock passes this.
    double ResetTime = 0;
};

// One kind of attack of the active weapon.
struct AttackSeriesElement : Rules::SeriesAttackConfig {
    static constexpr auto Traits = Ecs::BufferOf(6);
};

// The active weapon's sequence.
struct AttackSeriesTypeElement {
    static constexpr auto Traits = Ecs::BufferOf(12);
    Rules::SeriesAttackType SeriesAttackType{};
};

// The length of the sequence of each slot's weapon.
struct AttackSeriesLength {
    static constexpr auto Traits = Ecs::BufferOf(2);
    std::uint16_t Value = 0;
};

// While an effect keeps this on the unit, its attacks are of this type.
struct OverrideAttackSeriesType {
    Rules::SeriesAttackType AttackType{};
    Ecs::Entity EffectEntity;
};

struct ResetAttackSeriesRequestTag {};

// A chain that a weapon hit may add.
struct AdditionalEffectBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(8);

    Core::EffectChainId EffectChainId;
    float EffectChance = 0;
    Rules::ElementalType ElementalType{};
};

} // namespace Orvane::Battle
