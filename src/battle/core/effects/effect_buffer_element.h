/*
 * Defines the buffer in which a unit lists its active effects, with each effect's entity beside
 * its type, stacking data and start and end times.
 */
#pragma once

#include <cstdint>

#include "core/ids/ids.h"
#include "platform/ecs/component.h"
#include "rules/battle/effect_batch_tag.h"
#include "rules/battle/effect_type.h"

namespace Orvane::Battle {

// An effect that is active on the unit.
struct EffectBufferElement {
    static constexpr auto Traits = Ecs::BufferOf(8);

    Core::EffectId EffectId;
    Ecs::Entity EffectEntity;
    Rules::EffectType EffectType{};
    Rules::EffectBatchTag BatchTag{};
    std::uint8_t Level = 0;
    double StartEffect = 0;
    double EndEffect = 0;

    // Compares every field, so two elements with the same EffectId can still differ.
    bool operator==(const EffectBufferElement&) const = default;
};

} // namespace Orvane::Battle
